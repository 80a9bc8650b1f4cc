// A view that stores the controls' properties and a platform that records every call, in one
// shared log so that tests can check the order of view writes, message boxes and commands.
#pragma once

#include "hotspot/hotspot_controller.h"
#include "hotspot/hotspot_view.h"
#include "hotspot/platform_services.h"
#include "tests/support/text_bytes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace wavoro::test {

struct ControlState {
    Text caption;
    Text text;
    bool visible = true;
    bool disabled = false;
    std::uint32_t textColour = 0;

    bool operator==(const ControlState&) const = default;
};

inline const char* controlName(HotspotControl control) {
    switch (control) {
    case HotspotControl::createButton:
        return "createButton";
    case HotspotControl::wifiButton:
        return "wifiButton";
    case HotspotControl::nameLabel:
        return "nameLabel";
    case HotspotControl::passwordLabel:
        return "passwordLabel";
    case HotspotControl::nameEdit:
        return "nameEdit";
    case HotspotControl::passwordEdit:
        return "passwordEdit";
    }
    return "?";
}

} // namespace wavoro::test

namespace wavoro {

// How GoogleTest shows a control in a failure.
inline void PrintTo(HotspotControl control, std::ostream* out) {
    *out << test::controlName(control);
}

} // namespace wavoro

namespace wavoro::test {

// Every call that changes something or reaches the system, as one line of text.
using CallLog = std::vector<std::string>;

// Stores the properties with the values MainWindow is loaded with.
class FakeView : public HotspotView {
public:
    explicit FakeView(CallLog& log) : log_(log) {
        controls[HotspotControl::createButton].caption = gbk(u8"创建无线热点");
        controls[HotspotControl::wifiButton].caption = gbk(u8"启动WIFI");
        controls[HotspotControl::nameLabel].caption = gbk(u8"无线热点名称：");
        controls[HotspotControl::passwordLabel].caption = gbk(u8"无线热点密码：");
        controls[HotspotControl::nameEdit];
        controls[HotspotControl::passwordEdit];
    }

    Text getCaption(HotspotControl control) override {
        return read(control, &ControlState::caption);
    }
    void setCaption(HotspotControl control, std::string_view caption) override {
        write("setCaption", control, &ControlState::caption, caption, caption);
    }
    Text getText(HotspotControl control) override { return read(control, &ControlState::text); }
    void setText(HotspotControl control, std::string_view text) override {
        write("setText", control, &ControlState::text, text, text);
    }
    void setVisible(HotspotControl control, bool visible) override {
        write("setVisible", control, &ControlState::visible, visible, visible ? "true" : "false");
    }
    void setDisabled(HotspotControl control, bool disabled) override {
        write("setDisabled", control, &ControlState::disabled, disabled,
              disabled ? "true" : "false");
    }
    void setTextColour(HotspotControl control, std::uint32_t colour) override {
        write("setTextColour", control, &ControlState::textColour, colour, std::to_string(colour));
    }
    void refreshWindow() override { log_.push_back("refreshWindow"); }

    // What the user has typed.
    void type(HotspotControl edit, std::string_view text) { controls.at(edit).text = text; }

    std::map<HotspotControl, ControlState> controls;
    // How often each control's caption or text has been read.
    std::map<HotspotControl, int> reads;

private:
    // A read of a caption or a text, counted.
    Text read(HotspotControl control, Text ControlState::*property) {
        ++reads[control];
        return controls.at(control).*property;
    }
    // A change of one property, logged with its value as `shown`.
    template <class Value, class Given>
    void write(std::string_view operation, HotspotControl control, Value ControlState::*property,
               const Given& value, std::string_view shown) {
        log_.push_back(std::string(operation) + " " + controlName(control) + " " +
                       std::string(shown));
        controls.at(control).*property = value;
    }

    CallLog& log_;
};

// Thrown by the fake in place of ending the process.
struct ProcessEnded {
    int code;
    std::string message;
};

class RecordingPlatform : public SystemServices {
public:
    explicit RecordingPlatform(CallLog& log) : log_(log) {}

    bool runCommandLine(std::string_view commandLine, CommandTag tag) override {
        log_.push_back("runCommandLine " + std::string(commandLine));
        commands.emplace_back(commandLine);
        tags.push_back(tag);
        return commandsStart && commandLine.size() <= longestCommand;
    }
    std::optional<CommandEnd> takeCommandEnd() override {
        if (ended.empty()) {
            return std::nullopt;
        }
        const CommandEnd end = ended.front();
        ended.pop_front();
        return end;
    }
    int showMessage(std::string_view text) override {
        log_.push_back("showMessage " + std::string(text));
        boxOpen();
        return 0;
    }
    bool writeBytesToFile(std::string_view path, std::span<const EmbeddedBlob>) override {
        log_.push_back("writeBytesToFile " + std::string(path));
        return true;
    }
    void openWebAddress(std::string_view address) override {
        log_.push_back("openWebAddress " + std::string(address));
    }
    void attachSkin(std::string_view skinFilePath, std::string_view) override {
        log_.push_back("attachSkin " + std::string(skinFilePath));
    }
    void beginStartTurn() override { log_.push_back("beginStartTurn"); }
    void endStartTurn() override { log_.push_back("endStartTurn"); }
    // The runtime error's box, then the end of the process.
    [[noreturn]] void reportRuntimeError(int code, std::string_view message) override {
        log_.push_back("reportRuntimeError " + std::to_string(code) + " " + std::string(message));
        boxOpen();
        throw ProcessEnded{code, std::string(message)};
    }

    std::vector<Text> commands;
    std::vector<CommandTag> tags; // of each command
    // Commands that have ended, in the order they ended, whose ends have not been taken.
    std::deque<CommandEnd> ended;
    // A box's message loop dispatches what has been posted meanwhile: each box, the runtime
    // error's included, runs the next of these, if there is one, before the user closes it.
    std::deque<std::function<void()>> whileBoxOpen;
    int openBoxes = 0;
    int deepestBoxes = 0; // boxes open at once, at most
    // Whether commands can be started (netsh reachable), and the longest one that can.
    bool commandsStart = true;
    std::size_t longestCommand = SIZE_MAX;

private:
    void boxOpen() {
        ++openBoxes;
        deepestBoxes = std::max(deepestBoxes, openBoxes);
        if (!whileBoxOpen.empty()) {
            const std::function<void()> dispatched = std::move(whileBoxOpen.front());
            whileBoxOpen.pop_front();
            dispatched();
        }
        --openBoxes;
    }

    CallLog& log_;
};

// A controller wired to a fresh view and platform that share one call log.
struct Rig {
    CallLog log;
    FakeView view{log};
    RecordingPlatform platform{log};
    HotspotController controller{view, platform};

    ControlState& operator[](HotspotControl control) { return view.controls.at(control); }

    // Runs one click and returns what it logged.
    CallLog clickCreate() {
        return logOf([this] { controller.onCreateButtonClick(); });
    }
    CallLog clickWifi() {
        return logOf([this] { controller.onWifiButtonClick(); });
    }
    // The process of a command has ended, and the window is told.
    CallLog commandEnded(CommandTag tag, std::uint32_t exitCode) {
        return logOf([this, tag, exitCode] {
            platform.ended.push_back({tag, exitCode});
            controller.onCommandsEnded();
        });
    }
    // The process of the last command started has ended.
    CallLog lastCommandEnded(std::uint32_t exitCode) {
        return commandEnded(platform.tags.at(platform.tags.size() - 1), exitCode);
    }

    // Runs `click` and returns what it logged.
    template <class Click>
    CallLog logOf(Click click) {
        const std::size_t before = log.size();
        click();
        return {log.begin() + static_cast<std::ptrdiff_t>(before), log.end()};
    }
};

} // namespace wavoro::test
