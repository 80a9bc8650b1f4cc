#include "startup/program.h"

#include "startup/startup.h"
#include "window/banner_press.h"

#include <utility>

namespace wavoro {

// The window is given this object before it is complete; it raises no event before it is
// loaded.
Program::Program(WindowsPlatform& platform, form::FormResources resources)
    : platform_(platform), window_(form::mainWindowForm, std::move(resources), *this),
      view_(window_), controller_(view_, platform_) {
    platform_.setFirstRelease([this] { window_.destroyWindow(); });
}

// The window goes first, while the logic that its last events may reach is still there.
Program::~Program() {
    platform_.setFirstRelease({});
    window_.destroyWindow();
}

bool Program::load() {
    if (!window_.load(controller_)) {
        return false;
    }
    platform_.setProcessEndWindow(window_.handle());
    return true;
}

void Program::onFormEvent(form::Handler handler, const FormEventArgs& args) {
    switch (handler) {
    case form::Handler::mainWindowCreated:
        onMainWindowCreated(platform_);
        break;
    case form::Handler::createButtonClick:
        controller_.onCreateButtonClick();
        break;
    case form::Handler::wifiButtonClick:
        controller_.onWifiButtonClick();
        break;
    case form::Handler::bannerPress:
        onBannerPress(platform_, args.x, args.y, args.modifierKeys);
        break;
    case form::Handler::runCommand:
        controller_.onCommandButtonClick(args.command);
        break;
    }
}

} // namespace wavoro
