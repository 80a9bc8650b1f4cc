/*
 * Defines the MainWindow form as constant data and turns one element into its numbered property
 * values. Each row of the form joins the element's own fields with a kind record and a span of
 * event bindings from the arrays above the table. numberedProperties feeds a Numbered collector
 * the eight common fields, then the rows of the kind record's table in order. Byte-valued
 * properties come from FormResources, which copies the picture and hands out the icon images once
 * through takeIcon. A static_assert checks while compiling that every kind table's numbers run
 * without a gap.
 */
#include "window/form_values.h"

#include <type_traits>
#include <utility>

namespace wavoro::form {

namespace {

// Each binding names a handler rather than a command, so the runCommand check in the consteval
// constructor never fires. These arrays are the spans in the table's events column.
constexpr EventBinding windowEvents[] = {{event::created, Handler::mainWindowCreated}};
constexpr EventBinding bannerEvents[] = {{event::leftButtonDown, Handler::bannerPress}};
constexpr EventBinding wifiButtonEvents[] = {{event::clicked, Handler::wifiButtonClick}};
constexpr EventBinding createButtonEvents[] = {{event::clicked, Handler::createButtonClick}};

// The values the form sets; every other is its kind's (form_kinds.h).
constexpr WindowProperties mainWindowProperties{.title = windowTitle, .icon = Bytes::windowIcon};
// Each record sets only the fields it names and leaves the rest at its kind's defaults.
// numberedProperties still emits every field of the record.
constexpr TransLabelProperties footerProperties{.caption = footerText};
constexpr PicBoxProperties bannerProperties{.picture = Bytes::bannerPicture};
constexpr EditBoxProperties fieldProperties{}; // both fields
constexpr LabelProperties nameCaptionProperties{.caption = nameCaption};
// With wordWrap, labelTextFormat draws this caption with word breaks and vertical centring.
constexpr LabelProperties passwordCaptionProperties{.caption = passwordCaption, .wordWrap = true};
constexpr ButtonProperties wifiButtonProperties{.caption = wifiButtonCaption};
constexpr ButtonProperties createButtonProperties{.caption = createButtonCaption};
constexpr GroupBoxProperties groupProperties{}; // the form stores nothing for the group box

} // namespace

// clang-format off
// The form names, code page 936: 透明标签1 图片框1 编辑框2 标签2 编辑框1 标签1 按钮2 按钮1 分组框1.
const std::array<FormElement, 10> mainWindowForm{{
    // role            name                                                 id               parent        left top  width height visible disabled tabStop tabOrder tag mouse events
    {"MainWindow",    "",                                                   mainWindowId,    0,            50,  50,  450,  262,   true,   false,   false,  0,       "", 0, windowEvents, mainWindowProperties},
    {"footerLabel",   "\xcd\xb8\xc3\xf7\xb1\xea\xc7\xa9" "1",               footerLabelId,   mainWindowId, 8,   200, 200,  32,    true,   true,    false,  0,       "", 0, {}, footerProperties},
    {"bannerPicture", "\xcd\xbc\xc6\xac\xbf\xf2" "1",                       bannerPictureId, mainWindowId, 0,   0,   450,  104,   true,   false,   false,  0,       "", 0, bannerEvents, bannerProperties},
    {"passwordEdit",  "\xb1\xe0\xbc\xad\xbf\xf2" "2",                       passwordEditId,  mainWindowId, 144, 156, 270,  25,    true,   false,   true,   2,       "", 0, {}, fieldProperties},
    {"passwordLabel", "\xb1\xea\xc7\xa9" "2",                               passwordLabelId, mainWindowId, 45,  160, 91,   24,    true,   false,   false,  0,       "", 0, {}, passwordCaptionProperties},
    {"nameEdit",      "\xb1\xe0\xbc\xad\xbf\xf2" "1",                       nameEditId,      mainWindowId, 143, 123, 270,  25,    true,   false,   true,   1,       "", 0, {}, fieldProperties},
    {"nameLabel",     "\xb1\xea\xc7\xa9" "1",                               nameLabelId,     mainWindowId, 45,  120, 80,   32,    true,   false,   false,  0,       "", 0, {}, nameCaptionProperties},
    {"wifiButton",    "\xb0\xb4\xc5\xa5" "2",                               wifiButtonId,    mainWindowId, 342, 198, 96,   32,    true,   false,   true,   0,       "", 0, wifiButtonEvents, wifiButtonProperties},
    {"createButton",  "\xb0\xb4\xc5\xa5" "1",                               createButtonId,  mainWindowId, 232, 198, 104,  32,    true,   false,   true,   0,       "", 0, createButtonEvents, createButtonProperties},
    {"inputGroup",    "\xb7\xd6\xd7\xe9\xbf\xf2" "1",                       inputGroupId,    mainWindowId, 6,   104, 432,  88,    true,   false,   false,  0,       "", 0, {}, groupProperties},
}};
// clang-format on

const EventBinding* boundEvent(const FormElement& element, int eventNumber) {
    // Returns the first binding whose number matches. Because created and clicked share 0, the
    // same lookup finds a window's creation binding and a button's click binding.
    for (const EventBinding& binding : element.events) {
        if (binding.event == eventNumber) {
            return &binding;
        }
    }
    return nullptr;
}

// The banner picture is copied into the returned Text. The icon and none give an empty Text, which
// Numbered records as no value.
Text FormResources::take(Bytes which) {
    switch (which) {
    case Bytes::bannerPicture:
        return {reinterpret_cast<const char*>(bannerPicture.data()), bannerPicture.size()};
    case Bytes::windowIcon: // kept beside the values (takeIcon)
    case Bytes::none:
        break;
    }
    return {};
}

// std::exchange leaves windowIcon empty, so any later call returns no images, even for the same
// element.
std::vector<IconImage> FormResources::takeIcon(const FormElement& element) {
    const auto* window = std::get_if<WindowProperties>(&element.properties);
    if (window == nullptr || window->icon != Bytes::windowIcon) {
        return {};
    }
    return std::exchange(windowIcon, {});
}

namespace {

// A record's table counts up from the first kind property without a gap.
template <class Record>
constexpr bool countsUpFromFirstKindProperty() {
    // Row i must carry firstKindProperty plus i, so the third row must carry firstKindProperty +
    // 2. numberedProperties appends kind values by row position, so a gap or a swap would put
    // values under the wrong number.
    const auto fields = Record::byNumber();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].number != prop::firstKindProperty + static_cast<PropertyNumber>(i)) {
            return false;
        }
    }
    return true;
}
template <class... Records>
constexpr bool everyTableCountsUp(std::type_identity<std::variant<Records...>> /*unused*/) {
    // Folds the check over every alternative of KindProperties, so each kind added to the variant
    // is checked as well.
    return (countsUpFromFirstKindProperty<Records>() && ...);
}
static_assert(everyTableCountsUp(std::type_identity<KindProperties>{}),
              "a kind's property numbers have a gap or are out of order");

// Collects numbered values in order, each as its type is stored.
class Numbered {
public:
    // Holds the resources by reference, so they must outlive the collector.
    explicit Numbered(FormResources& resources) : resources_(resources) { values_.reserve(32); }

    void add(std::string_view text) { store(Text(text)); }
    void add(bool flag) { values_.emplace_back(flag); }
    // Both widen to int64, so a colour keeps its unsigned value: 0xFFFFFFFF stays 4294967295
    // rather than becoming -1.
    void add(int number) { values_.emplace_back(std::int64_t{number}); }
    void add(std::uint32_t colour) { values_.emplace_back(std::int64_t{colour}); }
    // A byte-valued property goes through FormResources::take and then follows the same rule as
    // text: empty becomes none.
    void add(Bytes which) { store(resources_.take(which)); }
    void addNone() { values_.emplace_back(std::monostate{}); }

    // The record's values in the order of its table.
    template <class Record>
    void addKind(const Record& record) {
        // A monostate row still emits a none value, so later rows keep their positions. Every
        // other row holds a pointer to member, and its member type picks the add overload.
        for (const NumberedField<Record>& row : Record::byNumber()) {
            std::visit(
                [&](auto field) {
                    if constexpr (std::is_same_v<decltype(field), std::monostate>) {
                        addNone();
                    } else {
                        add(record.*field);
                    }
                },
                row.field);
        }
    }

    // Moves the values out; call it once, after the last add.
    std::vector<PropertyValue> take() { return std::move(values_); }

private:
    // A text or bytes: none when empty.
    void store(Text text) {
        // Empty text and absent bytes both become monostate, so an empty tag or caption reads as
        // no value.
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

std::vector<PropertyValue> numberedProperties(const FormElement& element,
                                              FormResources& resources) {
    Numbered n(resources);
    // The order of these eight adds fixes properties 0 to 7: left, top, width, height, tag,
    // visible, disabled, mousePointer. Reordering them would renumber every property.
    n.add(element.left);
    n.add(element.top);
    n.add(element.width);
    n.add(element.height);
    n.add(element.tag);
    n.add(element.visible);
    n.add(element.disabled);
    n.add(element.mousePointer);
    // Dispatches on the element's kind record and appends its table's values after the eight
    // common ones.
    std::visit([&n](const auto& record) { n.addKind(record); }, element.properties);
    return n.take();
}

} // namespace wavoro::form
