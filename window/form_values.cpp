#include "window/form_values.h"

#include <type_traits>
#include <utility>

namespace wavoro::form {

namespace {

constexpr EventBinding windowEvents[] = {{event::created, Handler::mainWindowCreated}};
constexpr EventBinding bannerEvents[] = {{event::leftButtonDown, Handler::bannerPress}};
constexpr EventBinding wifiButtonEvents[] = {{event::clicked, Handler::wifiButtonClick}};
constexpr EventBinding createButtonEvents[] = {{event::clicked, Handler::createButtonClick}};

constexpr WindowProperties mainWindowProperties{
    .title = windowTitle,
    .borderStyle = 2,
    .backgroundColour = defaultColour,
    .backgroundPicture = Bytes::none,
    .backgroundPictureMode = 1,
    .backgroundSound = Bytes::none,
    .soundPlayMode = 0,
    .controlBox = true,
    .maximiseButton = false,
    .minimiseButton = false,
    .startPosition = 1,
    .closable = true,
    .icon = Bytes::windowIcon,
    .enterMovesFocus = false,
    .escCloses = true,
    .f1OpensHelp = false,
    .helpFile = "",
    .helpContext = 0,
    .taskbarButton = true,
    .dragAnywhere = false,
    .windowShape = 0,
    .alwaysOnTop = false,
    .keepCaptionActive = false,
    .windowClassName = "",
};

constexpr TransLabelProperties footerProperties{
    .caption = footerText,
    .textEffect = 0,
    .font = Bytes::none,
    .textColour = 0x000000,
    .horizontalAlignment = 0,
    .wordWrap = false,
    .verticalAlignment = 1,
};

constexpr PicBoxProperties bannerProperties{
    .borderStyle = 0,
    .backgroundColour = defaultColour,
    .picture = Bytes::bannerPicture,
    .displayMode = 0,
    .animate = true,
    .dataSource = "",
    .dataColumn = "",
};

// Both fields are identical.
constexpr EditBoxProperties fieldProperties{
    .text = "",
    .borderStyle = 5,
    .textColour = 0x000000,
    .backgroundColour = 0xFFFFFF,
    .font = Bytes::none,
    .hideSelection = true,
    .maximumLength = 0,
    .multiLine = false,
    .scrollBars = 0,
    .alignment = 0,
    .inputMode = 0,
    .passwordCharacter = 42,
    .caseConversion = 0,
    .spinButtons = 0,
    .spinMinimum = 0,
    .spinMaximum = 100,
    .selectionStart = 0,
    .selectionLength = 0,
    .dataSource = "",
    .dataColumn = "",
};

constexpr LabelProperties captionProperties(std::string_view caption, bool wordWrap) {
    return LabelProperties{
        .caption = caption,
        .textEffect = 0,
        .borderStyle = 0,
        .frameWidth = 8,
        .frameColour1 = 0x808080,
        .frameColour2 = 0xFFFFFF,
        .frameColour3 = 0x808080,
        .font = Bytes::none,
        .textColour = 0x000000,
        .backgroundColour = defaultColour,
        .backgroundPicture = Bytes::none,
        .pictureMode = 1,
        .gradientBackground = 0,
        .gradientColour1 = 0x808080,
        .gradientColour2 = 0xFFFFFF,
        .gradientColour3 = 0x808080,
        .horizontalAlignment = 0,
        .wordWrap = wordWrap,
        .verticalAlignment = 1,
        .dataSource = "",
        .dataColumn = "",
    };
}

constexpr ButtonProperties buttonProperties(std::string_view caption) {
    return ButtonProperties{
        .picture = Bytes::none,
        .type = 0,
        .caption = caption,
        .horizontalAlignment = 1,
        .verticalAlignment = 1,
        .font = Bytes::none,
    };
}

// The form stores nothing for the group box: every value is the kind's default.
constexpr GroupBoxProperties groupProperties{};

} // namespace

// clang-format off
// The form names, code page 936: 透明标签1 图片框1 编辑框2 标签2 编辑框1 标签1 按钮2 按钮1 分组框1.
const std::array<FormElement, 10> mainWindowForm{{
    // role            name                                                 id               parent        left top  width height visible disabled tabStop tabOrder tag mouse events
    {"MainWindow",    "",                                                   mainWindowId,    0,            50,  50,  450,  262,   true,   false,   false,  0,       "", 0, windowEvents, mainWindowProperties},
    {"footerLabel",   "\xcd\xb8\xc3\xf7\xb1\xea\xc7\xa9" "1",               footerLabelId,   mainWindowId, 8,   200, 200,  32,    true,   true,    false,  0,       "", 0, {}, footerProperties},
    {"bannerPicture", "\xcd\xbc\xc6\xac\xbf\xf2" "1",                       bannerPictureId, mainWindowId, 0,   0,   450,  104,   true,   false,   false,  0,       "", 0, bannerEvents, bannerProperties},
    {"passwordEdit",  "\xb1\xe0\xbc\xad\xbf\xf2" "2",                       passwordEditId,  mainWindowId, 144, 156, 270,  25,    true,   false,   true,   2,       "", 0, {}, fieldProperties},
    {"passwordLabel", "\xb1\xea\xc7\xa9" "2",                               passwordLabelId, mainWindowId, 45,  160, 91,   24,    true,   false,   false,  0,       "", 0, {}, captionProperties(passwordCaption, true)},
    {"nameEdit",      "\xb1\xe0\xbc\xad\xbf\xf2" "1",                       nameEditId,      mainWindowId, 143, 123, 270,  25,    true,   false,   true,   1,       "", 0, {}, fieldProperties},
    {"nameLabel",     "\xb1\xea\xc7\xa9" "1",                               nameLabelId,     mainWindowId, 45,  120, 80,   32,    true,   false,   false,  0,       "", 0, {}, captionProperties(nameCaption, false)},
    {"wifiButton",    "\xb0\xb4\xc5\xa5" "2",                               wifiButtonId,    mainWindowId, 342, 198, 96,   32,    true,   false,   true,   0,       "", 0, wifiButtonEvents, buttonProperties(wifiButtonCaption)},
    {"createButton",  "\xb0\xb4\xc5\xa5" "1",                               createButtonId,  mainWindowId, 232, 198, 104,  32,    true,   false,   true,   0,       "", 0, createButtonEvents, buttonProperties(createButtonCaption)},
    {"inputGroup",    "\xb7\xd6\xd7\xe9\xbf\xf2" "1",                       inputGroupId,    mainWindowId, 6,   104, 432,  88,    true,   false,   false,  0,       "", 0, {}, groupProperties},
}};
// clang-format on

const EventBinding* boundEvent(const FormElement& element, int eventNumber) {
    for (const EventBinding& binding : element.events) {
        if (binding.event == eventNumber) {
            return &binding;
        }
    }
    return nullptr;
}

const Handler* boundHandler(const FormElement& element, int eventNumber) {
    const EventBinding* binding = boundEvent(element, eventNumber);
    return binding != nullptr ? &binding->handler : nullptr;
}

Text FormResources::take(Bytes which) {
    switch (which) {
    case Bytes::bannerPicture:
        return {reinterpret_cast<const char*>(bannerPicture.data()), bannerPicture.size()};
    case Bytes::windowIcon:
        return std::exchange(windowIcon, Text());
    case Bytes::none:
        break;
    }
    return {};
}

namespace {

// Each kind's list of numbers counts up from 8 without a gap, as numberedProperties (which
// keeps the values in list order) and every reader by number rely on.
template <std::size_t N>
constexpr bool countsUpFromFirstKindProperty(const PropertyNumber (&numbers)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        if (numbers[i] != prop::firstKindProperty + static_cast<PropertyNumber>(i)) {
            return false;
        }
    }
    return true;
}
#define WAVORO_PROPERTY_NUMBER(name, number, type, value, role) number,
#define WAVORO_CHECK_NUMBERS(kind, Kind, properties)                                               \
    constexpr PropertyNumber kind##Numbers[] = {properties(WAVORO_PROPERTY_NUMBER)};               \
    static_assert(countsUpFromFirstKindProperty(kind##Numbers), #Kind " property numbers");
WAVORO_FORM_KINDS(WAVORO_CHECK_NUMBERS)
#undef WAVORO_CHECK_NUMBERS
#undef WAVORO_PROPERTY_NUMBER

// A role reads its property as one type: the window text as a text, colours as colours, fonts
// and pictures as bytes, word wrap as a flag, the rest as numbers.
template <class Type>
constexpr bool fitsRole(Role role) {
    switch (role) {
    case Role::none:
        return true;
    case Role::text:
        return std::is_same_v<Type, field::text>;
    case Role::textColour:
    case Role::backgroundColour:
        return std::is_same_v<Type, field::colour>;
    case Role::font:
    case Role::picture:
        return std::is_same_v<Type, field::bytes>;
    case Role::wordWrap:
        return std::is_same_v<Type, field::flag>;
    default:
        return std::is_same_v<Type, field::number>;
    }
}
#define WAVORO_CHECK_ROLE(name, number, type, value, role)                                         \
    static_assert(fitsRole<field::type>(Role::role), #name " cannot play the role " #role);
#define WAVORO_CHECK_ROLES(kind, Kind, properties) properties(WAVORO_CHECK_ROLE)
WAVORO_FORM_KINDS(WAVORO_CHECK_ROLES)
#undef WAVORO_CHECK_ROLES
#undef WAVORO_CHECK_ROLE

#define WAVORO_PROPERTY_ENTRY(name, number, type, value, role) {#name, number, Role::role},
#define WAVORO_KIND_TABLE(kind, Kind, properties)                                                  \
    constexpr KindProperty kind##Table[] = {properties(WAVORO_PROPERTY_ENTRY)};
WAVORO_FORM_KINDS(WAVORO_KIND_TABLE)
#undef WAVORO_KIND_TABLE
#undef WAVORO_PROPERTY_ENTRY

// Collects numbered values in order, each as its type is stored.
class Numbered {
public:
    explicit Numbered(FormResources& resources) : resources_(resources) { values_.reserve(32); }

    void add(std::string_view text) { store(Text(text)); }
    void add(const char*) = delete; // a text is a std::string_view, not a flag
    void add(bool flag) { values_.emplace_back(flag); }
    void add(int number) { values_.emplace_back(std::int64_t{number}); }
    void add(std::uint32_t colour) { values_.emplace_back(std::int64_t{colour}); }
    void add(Bytes which) { store(resources_.take(which)); }
    void add(field::live /*unused*/) { values_.emplace_back(std::monostate{}); }

    std::vector<PropertyValue> take() { return std::move(values_); }

private:
    // A text or bytes: none when empty.
    void store(Text text) {
        if (text.empty()) {
            values_.emplace_back(std::monostate{});
        } else {
            values_.emplace_back(std::move(text));
        }
    }

    FormResources& resources_;
    std::vector<PropertyValue> values_;
};

} // namespace

std::span<const KindProperty> kindProperties(ElementKind kind) {
    switch (kind) {
#define WAVORO_KIND_CASE(kind, Kind, properties)                                                   \
    case ElementKind::kind:                                                                        \
        return kind##Table;
        WAVORO_FORM_KINDS(WAVORO_KIND_CASE)
#undef WAVORO_KIND_CASE
    }
    return {};
}

std::vector<PropertyValue> numberedProperties(const FormElement& element,
                                              FormResources& resources) {
    Numbered n(resources);
#define WAVORO_ADD_COMMON(name, number, field) n.add(element.field);
    WAVORO_FORM_COMMON_PROPERTIES(WAVORO_ADD_COMMON)
#undef WAVORO_ADD_COMMON
    std::visit(
        [&n](const auto& p) {
            using P = std::decay_t<decltype(p)>;
#define WAVORO_ADD_VALUE(name, number, type, value, role) n.add(p.name);
#define WAVORO_ADD_KIND(kind, Kind, properties)                                                    \
    if constexpr (std::is_same_v<P, Kind##Properties>) {                                           \
        properties(WAVORO_ADD_VALUE)                                                               \
    }
            WAVORO_FORM_KINDS(WAVORO_ADD_KIND)
#undef WAVORO_ADD_KIND
#undef WAVORO_ADD_VALUE
        },
        element.properties);
    return n.take();
}

} // namespace wavoro::form
