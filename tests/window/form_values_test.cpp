// The form as the runtime reads it: property numbers per kind, the texts' bytes, the bindings.
#include "window/form_values.h"

#include "tests/support/text_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace wavoro::form {
namespace {

using test::gbk;

// The main window's element with this id.
const FormElement& element(ElementId id) {
    const auto e = std::find_if(mainWindowForm.begin(), mainWindowForm.end(),
                                [id](const FormElement& f) { return f.id == id; });
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return void and cannot be used in a
    // function that returns a reference.
    EXPECT_NE(e, mainWindowForm.end());
    return *e;
}

// Resources default to empty, so byte-valued properties such as the picture or the icon read as
// none unless a caller passes data.
PropertyValue numbered(ElementId id, PropertyNumber n, FormResources resources = {}) {
    const auto values = numberedProperties(element(id), resources);
    // The EXPECT reports an out-of-range number with its context; .at() then throws
    // std::out_of_range instead of reading past the vector, and gtest records that as a failure of
    // the test.
    EXPECT_LT(static_cast<std::size_t>(n), values.size());
    return values.at(static_cast<std::size_t>(n));
}

TEST(FormValues, ElementsAreTheWindowThenNineControlsWithDistinctIds) {
    // The window must come first with parent 0. Every element after it must name the window as its
    // parent and be of another kind.
    EXPECT_EQ(mainWindowForm[0].kind(), ElementKind::window);
    EXPECT_EQ(mainWindowForm[0].parent, 0u);
    std::set<ElementId> ids;
    for (const FormElement& e : mainWindowForm) {
        ids.insert(e.id);
        // The check compares addresses, not ids, so an element that shared the window's id would
        // still be checked as a control.
        if (&e != &mainWindowForm[0]) {
            EXPECT_EQ(e.parent, mainWindowId) << e.role;
            EXPECT_NE(e.kind(), ElementKind::window) << e.role;
        }
    }
    // The set collapses duplicates, so its size matches the form's only if every id differs.
    EXPECT_EQ(ids.size(), mainWindowForm.size());
}

// The numbers the hotspot logic addresses, and a few that depend on counting the kind tables
// right: the fields before them shift them if one is missing.
TEST(FormValues, KindPropertiesSitAtTheirNumbers) {
    // The expected value must match in its alternative as well as its number: std::int64_t{1} and
    // true differ. std::monostate marks a property that reads as none.
    struct Case {
        ElementId id;
        PropertyNumber number;
        PropertyValue expected;
    };
    const Case cases[] = {
        {createButtonId, prop::button::caption, gbk(u8"创建无线热点")},
        {wifiButtonId, prop::button::caption, gbk(u8"启动WIFI")},
        {createButtonId, prop::button::horizontalAlignment, std::int64_t{1}},
        {createButtonId, prop::disabled, false},
        {nameLabelId, prop::label::caption, gbk(u8"无线热点名称：")},
        {passwordLabelId, prop::label::caption, gbk(u8"无线热点密码：")},
        {nameLabelId, prop::label::textColour, std::int64_t{0}},
        {nameLabelId, prop::label::backgroundColour, std::int64_t{0xFF000000}},
        {nameLabelId, prop::label::wordWrap, false},
        {passwordLabelId, prop::label::wordWrap, true},
        {passwordLabelId, prop::label::verticalAlignment, std::int64_t{1}},
        {passwordLabelId, prop::label::gradientColour2, std::int64_t{0xFFFFFF}},
        {nameEditId, prop::editBox::text, std::monostate{}},
        {nameEditId, prop::editBox::backgroundColour, std::int64_t{0xFFFFFF}},
        {nameEditId, prop::editBox::inputMode, std::int64_t{0}},
        {passwordEditId, prop::editBox::passwordCharacter, std::int64_t{42}},
        {passwordEditId, prop::editBox::spinMaximum, std::int64_t{100}},
        {passwordEditId, prop::visible, true},
        {bannerPictureId, prop::picBox::displayMode, std::int64_t{0}},
        {bannerPictureId, prop::picBox::animate, true},
        {inputGroupId, prop::groupBox::caption, std::monostate{}},
        {inputGroupId, prop::groupBox::backgroundColour, std::int64_t{0xFF000000}},
        {footerLabelId, prop::disabled, true},
        {footerLabelId, prop::transLabel::textColour, std::int64_t{0}},
        {footerLabelId, prop::transLabel::verticalAlignment, std::int64_t{1}},
        {mainWindowId, prop::window::title, Text("Wavoro - Tesmin https://tesmin.example/wavoro")},
        {mainWindowId, prop::window::borderStyle, std::int64_t{2}},
        {mainWindowId, prop::window::startPosition, std::int64_t{1}},
        {mainWindowId, prop::window::escCloses, true},
        {mainWindowId, prop::window::enterMovesFocus, false},
        {mainWindowId, prop::window::windowClassName, std::monostate{}},
        {mainWindowId, prop::left, std::int64_t{50}},
        {mainWindowId, prop::height, std::int64_t{262}},
    };
    // A failure names the element's role and the property number.
    for (const Case& c : cases) {
        EXPECT_EQ(numbered(c.id, c.number), c.expected)
            << element(c.id).role << " property " << c.number;
    }
}

TEST(FormValues, EveryKindHasAllItsNumberedProperties) {
    // The count belongs to the kind, so one element of each kind is enough. If a kind table gains
    // or loses a field, the size changes here and the numbers checked above shift.
    const std::pair<ElementId, std::size_t> counts[] = {
        {mainWindowId, 32},    {nameLabelId, 29},  {nameEditId, 29},    {createButtonId, 14},
        {bannerPictureId, 15}, {inputGroupId, 13}, {footerLabelId, 15},
    };
    for (const auto& [id, count] : counts) {
        // No resources, so the size cannot depend on whether byte data is present.
        FormResources none;
        EXPECT_EQ(numberedProperties(element(id), none).size(), count) << element(id).role;
    }
}

TEST(FormValues, ByteValuedPropertiesComeFromTheResources) {
    // The banner's bytes must come back unchanged, all four of them, as the picture property.
    const unsigned char jpeg[] = {0xFF, 0xD8, 0xFF, 0xD9};
    // The entry and image arrays are compared by address below, so their contents only have to be
    // distinct arrays.
    const unsigned char entry[12] = {32, 32, 16, 0, 1, 0, 4, 0, 1, 0, 0, 0};
    const unsigned char image[] = {7};
    const IconImage icon{.width = 32, .height = 32, .colours = 16, .entry = entry, .bytes = image};
    const FormResources resources{jpeg, {icon}};
    EXPECT_EQ(numbered(bannerPictureId, prop::picBox::picture, resources),
              PropertyValue(Text("\xFF\xD8\xFF\xD9", 4)));
    // Even with icon data present, numberedProperties gives none for the window's icon.
    EXPECT_EQ(numbered(mainWindowId, prop::window::icon, resources), PropertyValue{})
        << "no value holds a copy of the icon";
    // The icon's images go to the window alone, as they lie, and nothing of them is left
    // behind.
    FormResources once{jpeg, {icon}};
    // takeIcon must give images to the window alone. Comparing data pointers shows the spans point
    // into the caller's arrays rather than into copies.
    for (const FormElement& e : mainWindowForm) {
        const auto images = once.takeIcon(e);
        ASSERT_EQ(images.size(), e.id == mainWindowId ? 1u : 0u) << e.role;
        if (!images.empty()) {
            EXPECT_EQ(images[0].bytes.data(), image);
            EXPECT_EQ(images[0].entry.data(), entry);
        }
    }
    // After the window has taken its images, windowIcon is left empty, so a second take would
    // yield nothing.
    EXPECT_TRUE(once.windowIcon.empty());
    // Without data the properties are none, and so are the fonts and sounds everywhere.
    EXPECT_EQ(numbered(bannerPictureId, prop::picBox::picture), PropertyValue{});
    // Sound and font read as none even when resources hold data.
    EXPECT_EQ(numbered(mainWindowId, prop::window::backgroundSound, resources), PropertyValue{});
    EXPECT_EQ(numbered(nameLabelId, prop::label::font, resources), PropertyValue{});
}

TEST(FormValues, FourEventsAreBound) {
    struct Case {
        ElementId id;
        int event;
        const Handler* expected;
    };
    // The handlers are copied to locals so the cases can point at them; nullptr in a case means no
    // binding may exist.
    const Handler created = Handler::mainWindowCreated;
    const Handler create = Handler::createButtonClick;
    const Handler wifi = Handler::wifiButtonClick;
    const Handler banner = Handler::bannerPress;
    const Case cases[] = {
        {mainWindowId, event::created, &created},
        {createButtonId, event::clicked, &create},
        {wifiButtonId, event::clicked, &wifi},
        {bannerPictureId, event::leftButtonDown, &banner},
        {bannerPictureId, event::leftDoubleClick, nullptr},
        {bannerPictureId, event::rightButtonDown, nullptr},
        {nameLabelId, event::leftButtonDown, nullptr},
    };
    for (const Case& c : cases) {
        // boundEvent gives the binding for that event, or nullptr if there is none.
        const EventBinding* bound = boundEvent(element(c.id), c.event);
        if (c.expected == nullptr) {
            EXPECT_EQ(bound, nullptr) << element(c.id).role << " event " << c.event;
        } else {
            // ASSERT ends the test before a null bound would be dereferenced.
            ASSERT_NE(bound, nullptr) << element(c.id).role << " event " << c.event;
            EXPECT_EQ(bound->handler, *c.expected);
        }
    }
    // The four positive cases above account for four bindings, so a total of 4 over the whole form
    // proves no other element has any binding.
    std::size_t bindings = 0;
    for (const FormElement& e : mainWindowForm) {
        bindings += e.events.size();
    }
    EXPECT_EQ(bindings, 4u);
}

// The names and footerText are compared with gbk(...) of each literal, so they must hold
// code-page-936 bytes, not UTF-8.
TEST(FormValues, FormNamesAreCodePage936) {
    EXPECT_EQ(element(createButtonId).name, gbk(u8"按钮1"));
    EXPECT_EQ(element(footerLabelId).name, gbk(u8"透明标签1"));
    EXPECT_EQ(element(inputGroupId).name, gbk(u8"分组框1"));
    EXPECT_EQ(footerText, gbk(u8"Tesmin 出品"));
}

} // namespace
} // namespace wavoro::form
