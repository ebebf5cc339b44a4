/*
 * Builds a temporary asset folder out of links to the baked files beside the executable, with a
 * manifest that lists what was linked. Tests then add, change or delete files in it while the
 * baked ones stay as they are, because a link is removed before its address is written. The folder
 * lasts as long as the object.
 */
#include "support/TestAssets.h"

#include "engine/Engine.h"
#include "engine/assets/AssetLoader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace landlux
{

namespace fs = std::filesystem;

namespace
{

constexpr const char* MANIFEST = "Assets/manifest.txt";

fs::path MakeTemporaryFolder()
{
    // mkdtemp fills in the six X characters in place, so the pattern has to be a writable string
    // that is returned afterwards.
    std::string pattern = fs::temp_directory_path() / "landlux-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("can't make a temporary folder");
    return pattern;
}

bool IsMedia(const std::string& address)
{
    return address.find("/Fonts/") != std::string::npos || address.ends_with(".png") || address.ends_with(".mp3");
}

} // namespace

TestAssets::TestAssets(Start start) : _root(MakeTemporaryFolder())
{
    fs::create_directory(_root / "Assets");
    std::ifstream baked(ExecutableFolder() / MANIFEST);
    std::ofstream manifest(_root / MANIFEST);
    for (std::string address; std::getline(baked, address);)
    {
        // A skipped address is left out of the manifest as well as the folder, so the two agree at
        // the start.
        if (start == Start::WithMedia && !IsMedia(address))
            continue;
        fs::create_directories((_root / address).parent_path());
        fs::create_symlink(ExecutableFolder() / address, _root / address);
        manifest << address << '\n';
    }
}

TestAssets::~TestAssets()
{
    // The overload with an error code does not throw on a file system error, which matters in a
    // destructor. Links are removed, not followed.
    std::error_code ignored;
    fs::remove_all(_root, ignored);
}

void TestAssets::Write(const std::string& name, const std::string& text) const
{
    const std::string address = AssetLoader::ADDRESS_PREFIX + name;
    fs::create_directories((_root / address).parent_path());
    // What is there is a link to the baked file, which must not be written through.
    Delete(name);
    std::ofstream(_root / address) << text;
    std::ofstream(_root / MANIFEST, std::ios::app) << address << '\n';
}

void TestAssets::Replace(const std::string& name, const std::string& from, const std::string& to) const
{
    std::stringstream content;
    // The whole text is read before Write deletes the file, which may be the link it is read
    // through.
    content << std::ifstream(_root / (AssetLoader::ADDRESS_PREFIX + name)).rdbuf();
    std::string text = content.str();
    const std::size_t place = text.find(from);
    // A failed assertion returns from this function only, before anything is written; the calling
    // test runs on.
    ASSERT_NE(place, std::string::npos) << name << " holds no " << from;
    Write(name, text.replace(place, from.size(), to));
}

void TestAssets::Delete(const std::string& name) const
{
    fs::remove(_root / (AssetLoader::ADDRESS_PREFIX + name));
}

} // namespace landlux
