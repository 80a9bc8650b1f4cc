// The form of MainWindow as plain data: one record for the window and one for each of its nine
// controls, with every value the runtime builds them from, and the numbers by which properties
// and events are addressed. Portable: nothing here needs Windows.
#pragma once

#include "hotspot/netsh_commands.h"
#include "hotspot/texts.h"
#include "hotspot/types.h"
#include "window/form_kinds.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

namespace wavoro::form {

// The maker's web address: ends the window title and is opened by a press on the banner.
inline constexpr std::string_view makerWebAddress = "https://tesmin.example/wavoro";
inline constexpr std::string_view windowTitle = "Wavoro - Tesmin https://tesmin.example/wavoro";
// Texts of the form, as code page 936 bytes. Chinese is spelled as byte escapes, the text
// beside it, so that every compiler produces the same bytes.
// Tesmin 出品: the footer line under the input frame.
inline constexpr std::string_view footerText = "Tesmin \xb3\xf6\xc6\xb7";
// 无线热点名称：
inline constexpr std::string_view nameCaption =
    "\xce\xde\xcf\xdf\xc8\xc8\xb5\xe3\xc3\xfb\xb3\xc6\xa3\xba";
// 无线热点密码：
inline constexpr std::string_view passwordCaption =
    "\xce\xde\xcf\xdf\xc8\xc8\xb5\xe3\xc3\xdc\xc2\xeb\xa3\xba";
// The buttons' first captions are the controller's: 创建无线热点 and 启动WIFI.
inline constexpr std::string_view createButtonCaption = createHotspotCaption;
inline constexpr std::string_view wifiButtonCaption = wifiReadyCaption;

// Element ids, as the control property operations address them.
inline constexpr ElementId mainWindowId = 0x52010001;
inline constexpr ElementId footerLabelId = 0x16010D29;
inline constexpr ElementId bannerPictureId = 0x16010D27;
inline constexpr ElementId passwordEditId = 0x16010D04;
inline constexpr ElementId passwordLabelId = 0x16010D03;
inline constexpr ElementId nameEditId = 0x16010D02;
inline constexpr ElementId nameLabelId = 0x16010D01;
inline constexpr ElementId wifiButtonId = 0x16010D00;
inline constexpr ElementId createButtonId = 0x16010CFF;
inline constexpr ElementId inputGroupId = 0x16010D28;

// Event numbers. 0 is the created event of a window and the clicked event of a button.
namespace event {
inline constexpr int created = 0;
inline constexpr int clicked = 0;
inline constexpr int leftButtonDown = -1;
inline constexpr int leftButtonUp = -2;
inline constexpr int leftDoubleClick = -3;
inline constexpr int rightButtonDown = -4;
inline constexpr int rightButtonUp = -5;
inline constexpr int mouseMove = -6;
inline constexpr int focusGained = -7;
inline constexpr int focusLost = -8;
inline constexpr int keyDown = -9;
inline constexpr int keyUp = -10;
inline constexpr int character = -11;
inline constexpr int mouseWheel = -12;
} // namespace event

// Modifier keys handed to a mouse event, added together.
namespace modifier {
inline constexpr int ctrl = 1;
inline constexpr int shift = 2;
inline constexpr int alt = 4;
} // namespace modifier

// The program's handlers that events can be bound to. runCommand runs the binding's netsh
// command (HotspotController::onCommandButtonClick): a button that only runs a command of the
// table needs no handler of its own.
enum class Handler {
    mainWindowCreated,
    createButtonClick,
    wifiButtonClick,
    bannerPress,
    runCommand
};

namespace detail {
// Not constexpr: reached while a binding is made, it stops the compilation.
void aRunCommandBindingNamesItsCommand();
} // namespace detail

// An event bound to a handler, {event, handler}, or to the netsh command it runs,
// {event, command}: the second binds runCommand, which the first cannot, so that no runCommand
// binding is without its command. Bindings are made only while compiling.
struct EventBinding {
    consteval EventBinding(int boundEvent, Handler boundHandler)
        : event(boundEvent), handler(boundHandler) {
        if (boundHandler == Handler::runCommand) {
            detail::aRunCommandBindingNamesItsCommand();
        }
    }
    consteval EventBinding(int boundEvent, HotspotCommand runs)
        : event(boundEvent), handler(Handler::runCommand), command(runs) {}

    int event;
    Handler handler;
    HotspotCommand command{}; // what runCommand runs; unused by the other handlers
};

// An element of the form: its kind's record, and its own fields, of which left, top, width,
// height, tag, visible, disabled and mousePointer are the properties 0 to 7 (prop::left ...).
struct FormElement {
    std::string_view role; // the role name used in code, e.g. "createButton"
    std::string_view name; // the name in the form, e.g. "按钮1"
    ElementId id;
    ElementId parent; // 0 for the window
    std::int32_t left;
    std::int32_t top;
    std::int32_t width;
    std::int32_t height;
    bool visible;
    bool disabled;
    bool tabStop;
    std::int32_t tabOrder;
    std::string_view tag;
    int mousePointer; // 0: the default arrow
    std::span<const EventBinding> events;
    KindProperties properties;

    [[nodiscard]] ElementKind kind() const { return static_cast<ElementKind>(properties.index()); }
};

// MainWindow: the window first, then its controls in form order (creation and stacking order,
// the first control on top).
extern const std::array<FormElement, 10> mainWindowForm;

// The binding of an event of an element, if any.
[[nodiscard]] const EventBinding* boundEvent(const FormElement& element, int eventNumber);

// One image of an icon, as its directory tells it: an icon file's 16-byte entry or an icon
// group resource's 14-byte one, which begin with the same 12 bytes. Both spans point at the bytes
// where they lie (the program's resources, or an icon file held elsewhere), which must outlive
// the image.
struct IconImage {
    int width = 0;  // 256 for a stored 0
    int height = 0; // 256 for a stored 0
    int colours = 0;
    std::span<const unsigned char>
        entry; // the entry's 12 bytes: sizes, colours, planes, bits, length
    std::span<const unsigned char> bytes; // the image
};

// The bytes behind the byte-valued properties, handed over by the program when it loads the
// form. The picture is the program's constant data, which each value copies. The icon is its
// images where they lie, in their directory's order: no value holds a copy of them, the element
// whose icon property names them keeps them beside its values (takeIcon).
struct FormResources {
    std::span<const unsigned char> bannerPicture;
    std::vector<IconImage> windowIcon;

    // The value of a byte-valued property; none for the icon, whose images are no value.
    [[nodiscard]] Text take(Bytes which);
    // The icon images of an element whose icon property names the window icon: they go to the
    // first element that asks for them (the form names them once) and leave this empty. None
    // for any other element.
    [[nodiscard]] std::vector<IconImage> takeIcon(const FormElement& element);
};

// Every property of an element by number: index 0 to 7 the common ones, then the kind's own.
// Flags are bool, numbers and colours int64, texts and bytes Text (none when empty).
[[nodiscard]] std::vector<PropertyValue> numberedProperties(const FormElement& element,
                                                            FormResources& resources);

} // namespace wavoro::form
