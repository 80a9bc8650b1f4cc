#include "hotspot/hotspot_controller.h"

#include "hotspot/field_text.h"
#include "hotspot/netsh_commands.h"
#include "hotspot/runtime_error_text.h"
#include "hotspot/texts.h"

namespace wavoro {

namespace {

using enum HotspotControl;

// Lengths are counted in bytes of the text as typed, before it is expanded.
bool tooShort(std::string_view fieldText) {
    return textByteLength(fieldText) < minimumFieldLength;
}

} // namespace

template <class Procedure>
void HotspotController::runToTheEndOrFail(Procedure procedure) {
    // The procedures run inside window callbacks: nothing may be thrown out of them, and a
    // procedure that cannot go on (exhausted memory above all) ends the program.
    try {
        procedure();
    } catch (...) {
        ended_ = true; // what the error box's loop dispatches is dropped
        platform_.reportRuntimeError(0, CurrentExceptionMessage().text());
    }
}

void HotspotController::onCreateButtonClick() {
    takeTurn({Turn::Kind::createClick});
}

void HotspotController::onWifiButtonClick() {
    takeTurn({Turn::Kind::wifiClick});
}

void HotspotController::onCommandButtonClick(HotspotCommand command) {
    takeTurn({Turn::Kind::commandClick, command});
}

// Each end is taken only after the one before it has joined the queue (or run, when the queue was
// empty): an end taken in the loop of that one's box comes after it.
void HotspotController::onCommandsEnded() {
    while (const std::optional<CommandEnd> end = platform_.takeCommandEnd()) {
        const std::optional<HotspotCommand> command = commandOfTag(end->tag);
        if (end->exitCode != 0 && command) {
            takeTurn({Turn::Kind::failure, *command, end->exitCode});
        }
    }
}

// The turn runs at once when nothing else runs; otherwise it is called from inside the message
// loop of a box that a running turn has opened, and it only joins the queue, which that turn
// works off when its own work is done. Once the program is ending with the runtime error, the
// turn is dropped.
void HotspotController::takeTurn(Turn turn) {
    if (ended_) {
        return;
    }
    runToTheEndOrFail([&] {
        waiting_.push_back(turn);
        if (waiting_.size() > 1) {
            return;
        }
        struct Done {
            std::deque<Turn>& waiting;
            ~Done() { waiting.clear(); } // also when a turn ends the program
        } const done{waiting_};
        while (!waiting_.empty()) {
            run(waiting_.front());
            waiting_.pop_front();
        }
    });
}

void HotspotController::run(const Turn& turn) {
    switch (turn.kind) {
    case Turn::Kind::createClick:
        createOrClose();
        break;
    case Turn::Kind::wifiClick:
        startOrStop();
        break;
    case Turn::Kind::commandClick:
        runWholeLineCommand(turn.command);
        break;
    case Turn::Kind::failure:
        platform_.showMessage(netshFailureMessage(turn.command, turn.exitCode));
        break;
    }
}

void HotspotController::createOrClose() {
    const Text caption = view_.getCaption(createButton);
    if (sameText(caption, closeHotspotCaption)) {
        closeHotspot();
    } else {
        createHotspot(caption);
    }
}

void HotspotController::startOrStop() {
    const Text caption = view_.getCaption(wifiButton);
    const bool stop = sameText(caption, stopWifiCaption);
    view_.setCaption(wifiButton, stop ? startWifiCaption : stopWifiCaption);
    const HotspotCommand command = stop ? HotspotCommand::stop : HotspotCommand::start;
    if (!platform_.runCommandLine(netshCommand(command).text, tagOf(command))) {
        restoreCaptionAndTell(wifiButton, caption);
    }
}

void HotspotController::runWholeLineCommand(HotspotCommand command) {
    if (!platform_.runCommandLine(netshCommand(command).text, tagOf(command))) {
        platform_.showMessage(commandNotRunMessage);
    }
}

// A command that could not be started leaves the window as it was before the click: the
// clicked button gets its caption back, the only thing written before the command, and the
// user is told.
void HotspotController::restoreCaptionAndTell(HotspotControl button,
                                              std::string_view captionBefore) {
    view_.setCaption(button, captionBefore);
    platform_.showMessage(commandNotRunMessage);
}

// The create and close commands: the head, the expanded name, the key separator and the
// expanded password, fired without waiting.
bool HotspotController::runFieldCommand(HotspotCommand command, std::string_view name,
                                        std::string_view key) {
    const Text line = joinTexts(netshCommand(command).text, name, keySeparator, key);
    return platform_.runCommandLine(line, tagOf(command));
}

// After a create or a close the fields give way to two status lines in dark red.
void HotspotController::hideFieldsAndColourLabels() {
    view_.setVisible(nameEdit, false);
    view_.setVisible(passwordEdit, false);
    view_.setTextColour(nameLabel, statusTextColour);
    view_.setTextColour(passwordLabel, statusTextColour);
}

// Each field is read once, and expanded once: the command and the status lines carry the same
// texts.
void HotspotController::createHotspot(std::string_view captionBefore) {
    const Text name = view_.getText(nameEdit);
    // A refused create changes no caption, so the next click tries to create again.
    if (tooShort(name)) {
        platform_.showMessage(shortNameMessage);
        view_.setText(nameEdit, "");
        if (tooShort(view_.getText(passwordEdit))) {
            view_.setText(passwordEdit, "");
            platform_.showMessage(shortPasswordMessage);
        }
        return;
    }
    // netsh takes no key shorter than 8 characters: such a hotspot could never exist.
    const Text password = view_.getText(passwordEdit);
    if (tooShort(password)) {
        view_.setText(passwordEdit, "");
        platform_.showMessage(shortPasswordMessage);
        return;
    }

    view_.setCaption(createButton, closeHotspotCaption);
    const Text expandedName = expandFieldText(name);
    const Text expandedKey = expandFieldText(password);
    if (!runFieldCommand(HotspotCommand::create, expandedName, expandedKey)) {
        restoreCaptionAndTell(createButton, captionBefore);
        return;
    }
    hideFieldsAndColourLabels();
    view_.setCaption(nameLabel, joinTexts(createdLineHead, expandedName, createdLineTail));
    view_.setCaption(passwordLabel, joinTexts(passwordLineHead, expandedKey));
    view_.setDisabled(wifiButton, false);
    view_.setCaption(wifiButton, wifiReadyCaption);
    view_.setDisabled(createButton, false);
    view_.refreshWindow();
}

void HotspotController::closeHotspot() {
    view_.setCaption(createButton, createHotspotCaption);
    const Text name = expandFieldText(view_.getText(nameEdit));
    const Text key = expandFieldText(view_.getText(passwordEdit));
    if (!runFieldCommand(HotspotCommand::close, name, key)) {
        restoreCaptionAndTell(createButton, closeHotspotCaption);
        return;
    }
    hideFieldsAndColourLabels();
    view_.setCaption(nameLabel, closedNameCaption);
    view_.setCaption(passwordLabel, closedPasswordCaption);
    view_.setDisabled(wifiButton, true);
    view_.setCaption(wifiButton, wifiDisabledCaption);
}

} // namespace wavoro
