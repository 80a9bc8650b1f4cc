#include "startup/program.h"

#include "startup/startup.h"
#include "window/banner_press.h"

namespace wavoro {

// The view, the controller and the window are given this object before it is complete; none of
// them calls it before the window is loaded.
Program::Program(WindowsPlatform& platform, const form::FormResources& resources)
    : platform_(platform), view_(*this), controller_(view_, *this),
      window_(form::mainWindowForm, resources, *this, controller_) {
    platform_.setFirstRelease([this] { window_.releaseForms(); });
}

Program::~Program() {
    platform_.setFirstRelease({});
}

bool Program::load() {
    if (!window_.load()) {
        return false;
    }
    platform_.setProcessEndWindow(window_.handle());
    return true;
}

void Program::onFormEvent(form::Handler handler, const FormEventArgs& args) {
    switch (handler) {
    case form::Handler::mainWindowCreated:
        onMainWindowCreated(*this);
        break;
    case form::Handler::createButtonClick:
        controller_.onCreateButtonClick();
        break;
    case form::Handler::wifiButtonClick:
        controller_.onWifiButtonClick();
        break;
    case form::Handler::bannerPress:
        onBannerPress(*this, args.x, args.y, args.modifierKeys);
        break;
    case form::Handler::runCommand:
        controller_.onCommandButtonClick(args.command);
        break;
    }
}

} // namespace wavoro
