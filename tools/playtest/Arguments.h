#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace landlux
{

struct UsageError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// The words of a command line, which are taken out as they are asked for. Mistakes throw `UsageError`.
class Arguments
{
public:
    explicit Arguments(std::vector<std::string> words) : _words(std::move(words)) {}

    /// The first word that is left.
    std::string Word(const std::string& meaning);
    bool Flag(const std::string& name);
    std::optional<std::string> Text(const std::string& name);
    int Number(const std::string& name, int fallback, int least = 1, int most = 1'000'000'000);

    /// Fails when a word is left over.
    void Finish() const;

private:
    std::vector<std::string> _words;
};

} // namespace landlux
