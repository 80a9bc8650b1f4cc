// skinc SOURCE OUTPUT: builds a skin file from its readable source (see skin_source.h).
#include "skin/tool/skin_source.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// Binary mode, so the text reaches the parsers without newline translation; the thrown message
// names the path, which main prints.
std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: skinc SOURCE OUTPUT\n");
        return 2;
    }
    const std::filesystem::path source = argv[1];
    const std::filesystem::path output = argv[2];
    try {
        // Image names resolve against the source's directory; with a bare file name the directory
        // is empty and dir / name is just name.
        const auto dir = source.parent_path();
        const wavoro::skin::SkinSource skin = wavoro::skin::parseSkinSource(
            readText(source), [&](const std::string& name) { return readText(dir / name); });
        const std::vector<std::uint8_t> content = wavoro::skin::buildCheckedContent(skin);
        const std::vector<std::uint8_t> file = wavoro::skin::compressSkin(content);

        std::filesystem::create_directories(output.parent_path());
        // The file is written under OUTPUT.tmp and renamed only after a successful write, so a
        // failed write never leaves a partial file under OUTPUT.
        const std::filesystem::path temporary = output.string() + ".tmp";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(file.data()),
                      static_cast<std::streamsize>(file.size()));
            // Checked inside the block so the stream is closed before the rename.
            if (!out) {
                throw std::runtime_error("cannot write " + temporary.string());
            }
        }
        std::filesystem::rename(temporary, output);
        std::printf("skinc: %s: %zu bytes (content %zu bytes)\n", output.c_str(), file.size(),
                    content.size());
    } catch (const std::exception& e) {
        // Any error, including the line-prefixed parse errors, gives exit code 1; a wrong argument
        // count gives 2.
        std::fprintf(stderr, "skinc: %s: %s\n", source.c_str(), e.what());
        return 1;
    }
    return 0;
}
