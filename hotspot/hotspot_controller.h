// The logic behind the two buttons of the main window. The captions of createButton and
// wifiButton are its whole state: each click compares the clicked button's caption with one
// fixed text and runs the matching procedure to its end. A button bound to one command of the
// table of netsh commands (hotspot/netsh_commands.h) runs that command and changes nothing.
//
// Every command is started without waiting for it; when its process ends with an exit code
// other than 0, the user is told in a message box which command failed and with what code. The
// report changes no control.
//
// One thing at a time: a click procedure or a report runs to its end before the next begins.
// A message box runs a message loop, so a click or the end of a command can arrive while a box
// of the program is open; it waits its turn and runs, in the order of arrival, once the box and
// the procedure that opened it are done. So no box opens inside another box's loop and no click
// procedure runs in the middle of another. Ends are taken from the platform one at a time, each
// only once the one before it has its turn, so that an end taken inside a box's loop never
// overtakes one that ended before it.
//
// A procedure that cannot go on ends the program with the runtime error, whose box runs a message
// loop too: from then on the controller takes no turn, and a click or a failure that arrives is
// dropped.
#pragma once

#include "hotspot/hotspot_view.h"
#include "hotspot/netsh_failure.h"
#include "hotspot/platform_services.h"

#include <cstdint>
#include <deque>

namespace wavoro {

class HotspotController final : public CommandEndSink {
public:
    // Its queue takes memory when made: without it, MemoryExhausted.
    HotspotController(HotspotView& view, SystemServices& platform)
        : view_(view), platform_(platform) {}

    // createButton: closes the hotspot when the caption offers closing, otherwise checks the
    // name and password and creates it.
    void onCreateButtonClick();
    // wifiButton: stops the hosted network when the caption offers stopping, otherwise starts it.
    void onWifiButtonClick();
    // A button bound to a command whose text is a whole line: runs it. The window changes
    // nothing; a command that cannot be started is told.
    void onCommandButtonClick(HotspotCommand command);
    // Commands started without waiting may have ended: every end the platform has is taken, in
    // the order the commands ended, and an exit code other than 0 is reported. Tags of no command
    // of the controller are passed over.
    void onCommandsEnded() override;

private:
    // What waits for its turn.
    struct Turn {
        enum class Kind { createClick, wifiClick, commandClick, failure } kind;
        HotspotCommand command = HotspotCommand::create; // of a command click or a failure
        std::uint32_t exitCode = 0;                      // of a failure
    };

    void takeTurn(Turn turn);
    void run(const Turn& turn);
    void createOrClose();
    void startOrStop();
    void runWholeLineCommand(HotspotCommand command);
    void createHotspot(std::string_view captionBefore);
    void closeHotspot();
    // Whether the command could be started.
    [[nodiscard]] bool runFieldCommand(HotspotCommand command, std::string_view name,
                                       std::string_view key);
    void restoreCaptionAndTell(HotspotControl button, std::string_view captionBefore);
    void hideFieldsAndColourLabels();
    template <class Procedure>
    void runToTheEndOrFail(Procedure procedure);

    HotspotView& view_;
    SystemServices& platform_;
    std::deque<Turn> waiting_; // the turn running, first, and those after it
    bool ended_ = false;       // the runtime error has been reported: no turn is taken any more
};

} // namespace wavoro
