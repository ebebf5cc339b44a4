#pragma once

#include <filesystem>
#include <string>

namespace landlux
{

/// A throw-away asset folder. Names are addresses without their leading "Assets/Res/".
class TestAssets
{
public:
    enum class Start
    {
        /// Fonts, pictures and sounds, but no template, model, material or catalogue.
        WithMedia,
        WithWholeGame
    };

    explicit TestAssets(Start start);
    ~TestAssets();

    const std::filesystem::path& Root() const { return _root; }

    void Write(const std::string& name, const std::string& text) const;

    /// Replaces the first `from` in a file, and fails the test when there is none.
    void Replace(const std::string& name, const std::string& from, const std::string& to) const;

    /// Deletes the file but leaves it in the manifest.
    void Delete(const std::string& name) const;

private:
    std::filesystem::path _root;
};

} // namespace landlux
