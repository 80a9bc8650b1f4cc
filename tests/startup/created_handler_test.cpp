// The created handler of MainWindow against a recording platform: in the copies' turn, the skin
// engine is written first, then the skin file it is about to read, each from its own byte array
// to its fixed path, and only then is the skin attached with the skin file's path and the empty
// text.
#include "hotspot/platform_services.h"
#include "payloads/payloads.h"
#include "startup/startup.h"

#include "tests/support/win_check.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using wavoro::EmbeddedBlob;

class StartupRecorder final : public wavoro::SystemServices {
public:
    std::vector<std::string> calls;

    bool runCommandLine(std::string_view, wavoro::CommandTag) override {
        return record("runCommandLine");
    }
    std::optional<wavoro::CommandEnd> takeCommandEnd() override {
        record("takeCommandEnd");
        return std::nullopt;
    }
    int showMessage(std::string_view) override {
        record("showMessage");
        return 0;
    }
    bool writeBytesToFile(std::string_view path, std::span<const EmbeddedBlob> arrays) override {
        std::string call = "write " + std::string(path);
        for (const EmbeddedBlob& blob : arrays) {
            call += blob.raw == wavoro::payloads::skinEngineBlob.raw ? " skinEngineBlob"
                    : blob.raw == wavoro::payloads::skinFileBlob.raw ? " skinFileBlob"
                                                                     : " other";
        }
        calls.push_back(call);
        return false; // a failed write changes nothing that follows
    }
    void openWebAddress(std::string_view) override { record("openWebAddress"); }
    void attachSkin(std::string_view skinFilePath, std::string_view second) override {
        calls.push_back("attach " + std::string(skinFilePath) + " [" + std::string(second) + "]");
    }
    void beginStartTurn() override { record("beginStartTurn"); }
    void endStartTurn() override { record("endStartTurn"); }
    [[noreturn]] void reportRuntimeError(int, std::string_view) override {
        record("reportRuntimeError");
        throw 0;
    }

private:
    bool record(const char* name) {
        calls.emplace_back(name);
        return false;
    }
};

TEST(CreatedHandler, WritesLibraryThenSkinFileThenAttaches) {
    StartupRecorder platform;
    wavoro::onMainWindowCreated(platform);
    const std::vector<std::string> expected = {
        "beginStartTurn",
        "write C:\\Windows\\jedata.dll skinEngineBlob",
        "write C:\\Windows\\win8.she skinFileBlob",
        "attach C:\\Windows\\win8.she []",
        "endStartTurn",
    };
    EXPECT_EQ(platform.calls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size() && i < platform.calls.size(); ++i) {
        EXPECT_EQ(platform.calls[i], expected[i]);
    }
}

} // namespace

int main(int argc, char** argv) {
    return wavoro::check::runAll(argc, argv);
}
