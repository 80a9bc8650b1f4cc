// MainWindow built in this process from its form, on the wine desktop: how it is built, placed,
// painted and driven by keyboard and mouse, and the events it raises.
#include "window/main_window.h"

#include "common/gdi.h"
#include "common/window_subclass.h"
#include "platform/process_watch.h"
#include "platform/runtime_error.h"

#include "tests/support/win_check.h"
#include "tests/support/win_support.h"
#include "window/form_layout.h"
#include "window/form_values.h"
#include "window/jpeg_picture.h"
#include "window/window_runtime.h"

#include <climits>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace wavoro {
namespace {

using namespace test;
using form::Handler;

const std::vector<unsigned char>& fixture(const char* name) {
    static std::vector<std::vector<unsigned char>> loaded;
    static std::vector<std::string> names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return loaded[i];
        }
    }
    names.emplace_back(name);
    loaded.push_back(readFile(programDirectory() + "\\window_fixtures\\" + name));
    return loaded.back();
}

// The test banner: 450 x 115, left half red, right half blue, the 11 rows below the box's
// 104 green; progressive, three components.
const std::vector<unsigned char>& bannerJpeg() {
    return fixture("banner.jpg");
}
const std::vector<unsigned char>& testIcon() {
    return fixture("icon.ico");
}

// The form's resources with the images of the icon file, where they lie in it.
form::FormResources resources(std::span<const unsigned char> banner,
                              std::span<const unsigned char> icon) {
    return {banner, form::iconImages(icon)};
}

class RecordingSink : public FormEventSink {
public:
    void onFormEvent(Handler handler, const FormEventArgs& args) override {
        events.push_back(handler);
        lastArgs = args;
        if (handler == Handler::mainWindowCreated && onCreated) {
            onCreated();
        }
    }
    [[nodiscard]] int count(Handler handler) const {
        int n = 0;
        for (Handler h : events) {
            n += h == handler ? 1 : 0;
        }
        return n;
    }

    std::vector<Handler> events;
    FormEventArgs lastArgs;
    std::function<void()> onCreated;
};

// Counts the times the window tells it that commands may have ended.
class CountingCommandEnds : public CommandEndSink {
public:
    void onCommandsEnded() override { ++told; }
    int told = 0;
};

BOOL CALLBACK countVisible(HWND hwnd, LPARAM count) {
    *reinterpret_cast<int*>(count) += IsWindowVisible(hwnd) ? 1 : 0;
    return TRUE;
}

void pump(int milliseconds = 150) {
    waitUntil([] { return false; }, milliseconds, runtime::pumpWaitingMessages);
}

struct MainWindowTest : check::Fixture {
    void load(std::span<const unsigned char> banner, std::span<const unsigned char> icon) {
        window = std::make_unique<MainWindow>(form::mainWindowForm, resources(banner, icon), sink);
        ASSERT_TRUE(window->load(ends));
        ASSERT_NE(window->handle(), nullptr);
        SetForegroundWindow(window->handle());
        UpdateWindow(window->handle());
        pump(300);
    }
    void load() { load(bannerJpeg(), testIcon()); }
    void TearDown() override {
        window.reset();
        pump(50);
    }

    HWND main() const { return window->handle(); }
    HWND control(ElementId id) const { return window->controlHandle(id); }
    PropertyValue get(ElementId id, PropertyNumber n) {
        return window->getControlProperty(form::mainWindowId, id, n);
    }
    void set(ElementId id, PropertyNumber n, const PropertyValue& v) {
        window->setControlProperty(form::mainWindowId, id, n, v);
    }
    RECT clientArea(RECT r) const { return clientToScreen(main(), r); }
    ScreenShot shoot() const {
        UpdateWindow(main());
        pump(100);
        return ScreenShot(screenRect(main()));
    }

    RecordingSink sink;
    CountingCommandEnds ends;
    std::unique_ptr<MainWindow> window;
};

// Each decoding, of a picture or of broken bytes, has its working memory from a heap of its own,
// which is gone after it.
TEST(JpegPicture, DecodesTheProgressiveBannerAndRefusesBrokenBytes) {
    const auto& bytes = bannerJpeg();
    ASSERT_GT(bytes.size(), 100u) << "fixture missing";
    const DWORD heaps = GetProcessHeaps(0, nullptr);
    const auto picture = decodeJpeg(bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 450);
    EXPECT_EQ(picture->height, 115);
    auto pixel = [&](int x, int y) {
        const auto* p =
            &picture->pixels[(static_cast<std::size_t>(y) * 450 + static_cast<std::size_t>(x)) * 4];
        return RGB(p[2], p[1], p[0]);
    };
    EXPECT_TRUE(closeTo(pixel(50, 50), RGB(200, 30, 30), 24));
    EXPECT_TRUE(closeTo(pixel(400, 50), RGB(30, 30, 200), 24));
    EXPECT_TRUE(closeTo(pixel(50, 112), RGB(30, 200, 30), 24));

    // Each of these must come back as no picture, without ending the process.
    const std::vector<std::vector<unsigned char>> broken{
        {},
        {0xFF, 0xD8},
        std::vector<unsigned char>(bytes.begin(), bytes.begin() + 40), // header cut short
        {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0x09, 0x01},
        {'B', 'M', 0, 0},
    };
    for (const auto& b : broken) {
        EXPECT_FALSE(decodeJpeg(b)) << b.size() << " bytes";
    }
    EXPECT_EQ(GetProcessHeaps(0, nullptr), heaps) << "a decoding's heap stayed";
}

TEST_F(MainWindowTest, IsBuiltHiddenAndShownOnlyAfterTheCreatedEvent) {
    bool windowVisibleInCreated = true;
    int controlsWithVisibleStyle = 0;
    PropertyValue editVisibleInCreated;
    sink.onCreated = [&] {
        HWND hwnd = window->handle();
        windowVisibleInCreated = IsWindowVisible(hwnd) != FALSE;
        for (HWND c = GetWindow(hwnd, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
            controlsWithVisibleStyle += (GetWindowLongA(c, GWL_STYLE) & WS_VISIBLE) != 0 ? 1 : 0;
        }
        editVisibleInCreated = get(form::nameEditId, form::prop::visible);
    };
    load();
    EXPECT_EQ(sink.events, std::vector<Handler>{Handler::mainWindowCreated});
    EXPECT_FALSE(windowVisibleInCreated);
    EXPECT_EQ(controlsWithVisibleStyle, 9) << "controls are shown inside the hidden window";
    EXPECT_EQ(editVisibleInCreated, PropertyValue(false)) << "visible counts the window too";
    EXPECT_TRUE(IsWindowVisible(main()));
    EXPECT_EQ(get(form::nameEditId, form::prop::visible), PropertyValue(true));
    EXPECT_EQ(GetFocus(), control(form::createButtonId)) << "the first of the focus ring";
}

TEST_F(MainWindowTest, WindowIsCentredWithItsOuterSizeFrameAndTitle) {
    load();
    const RECT outer = screenRect(main());
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    EXPECT_EQ(outer.left, (screenWidth - 450) / 2);
    EXPECT_EQ(outer.top, (screenHeight - 262) / 2);
    if (screenWidth == 1024 && screenHeight == 768) {
        EXPECT_EQ(outer.left, 287);
        EXPECT_EQ(outer.top, 253);
    }
    EXPECT_EQ(outer.right - outer.left, 450);
    EXPECT_EQ(outer.bottom - outer.top, 262);

    const LONG style = GetWindowLongA(main(), GWL_STYLE);
    EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN),
              WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN);
    EXPECT_EQ(static_cast<DWORD>(style) &
                  (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CHILD | WS_POPUP),
              0u);
    const LONG ex = GetWindowLongA(main(), GWL_EXSTYLE);
    EXPECT_EQ(ex & (WS_EX_TOOLWINDOW | WS_EX_CLIENTEDGE | WS_EX_TOPMOST), 0);
    EXPECT_EQ(GetWindow(main(), GW_OWNER), nullptr);

    char title[100] = {};
    GetWindowTextA(main(), title, sizeof title);
    EXPECT_STREQ(title, "Wavoro - Tesmin https://tesmin.example/wavoro");
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(main(), WM_GETFONT, 0, 0)),
              GetStockObject(DEFAULT_GUI_FONT));
}

TEST_F(MainWindowTest, ControlsSitAtTheirPlacesWithIdsClassesAndStylesInFormOrder) {
    load();
    struct Expected {
        ElementId id;
        int childId;
        const char* cls; // nullptr: the runtime's own class
        RECT place;      // left, top, right, bottom in the client area
        DWORD style;     // bits that must be set
        DWORD exStyle;
    };
    constexpr DWORD pushButton = WS_TABSTOP | BS_CENTER | BS_VCENTER | BS_MULTILINE;
    const Expected expected[] = {
        {form::footerLabelId, 100, nullptr, {8, 200, 208, 232}, WS_DISABLED, WS_EX_TRANSPARENT},
        {form::bannerPictureId, 110, nullptr, {0, 0, 450, 104}, 0, 0},
        {form::passwordEditId, 120, "Edit", {144, 156, 414, 181}, WS_TABSTOP | ES_AUTOHSCROLL, 0},
        {form::passwordLabelId, 130, nullptr, {45, 160, 136, 184}, 0, 0},
        {form::nameEditId, 140, "Edit", {143, 123, 413, 148}, WS_TABSTOP | ES_AUTOHSCROLL, 0},
        {form::nameLabelId, 150, nullptr, {45, 120, 125, 152}, 0, 0},
        {form::wifiButtonId, 160, "Button", {342, 198, 438, 230}, pushButton, 0},
        {form::createButtonId, 170, "Button", {232, 198, 336, 230}, pushButton, 0},
        {form::inputGroupId, 180, "Button", {6, 104, 438, 192}, BS_GROUPBOX, 0},
    };
    std::vector<int> stacking;
    for (HWND c = GetWindow(main(), GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
        stacking.push_back(GetDlgCtrlID(c));
    }
    EXPECT_EQ(stacking, (std::vector<int>{100, 110, 120, 130, 140, 150, 160, 170, 180}))
        << "the first control on top";

    char ownClass[64] = {};
    GetClassNameA(main(), ownClass, sizeof ownClass);
    for (const Expected& e : expected) {
        HWND hwnd = control(e.id);
        ASSERT_NE(hwnd, nullptr);
        EXPECT_EQ(GetDlgCtrlID(hwnd), e.childId);
        char cls[64] = {};
        GetClassNameA(hwnd, cls, sizeof cls);
        EXPECT_STRCASEEQ(cls, e.cls != nullptr ? e.cls : ownClass) << e.childId;
        RECT r{};
        GetWindowRect(hwnd, &r);
        MapWindowPoints(nullptr, main(), reinterpret_cast<POINT*>(&r), 2);
        EXPECT_EQ(r.left, e.place.left) << e.childId;
        EXPECT_EQ(r.top, e.place.top) << e.childId;
        EXPECT_EQ(r.right, e.place.right) << e.childId;
        EXPECT_EQ(r.bottom, e.place.bottom) << e.childId;
        const DWORD style = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
        EXPECT_EQ(style & (e.style | WS_CHILD | WS_CLIPSIBLINGS | WS_VISIBLE),
                  e.style | WS_CHILD | WS_CLIPSIBLINGS | WS_VISIBLE)
            << e.childId;
        const bool tabStop = (e.style & WS_TABSTOP) != 0;
        EXPECT_EQ((style & WS_TABSTOP) != 0, tabStop) << e.childId;
        const DWORD ex = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_EXSTYLE));
        EXPECT_EQ(ex & (WS_EX_TRANSPARENT | WS_EX_CLIENTEDGE | WS_EX_STATICEDGE), e.exStyle)
            << e.childId;
        if (e.cls != nullptr) {
            EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(hwnd, WM_GETFONT, 0, 0)),
                      GetStockObject(DEFAULT_GUI_FONT))
                << e.childId;
        }
    }
    // Password mode is off: the field shows what is typed.
    EXPECT_EQ(SendMessageA(control(form::passwordEditId), EM_GETPASSWORDCHAR, 0, 0), 0);
    EXPECT_EQ(GetWindowLongA(control(form::passwordEditId), GWL_STYLE) & ES_PASSWORD, 0);
    EXPECT_EQ(GetWindowLongA(control(form::inputGroupId), GWL_STYLE) & 0x0F, BS_GROUPBOX);
    EXPECT_EQ(GetWindowLongA(control(form::createButtonId), GWL_STYLE) & 0x0F, BS_PUSHBUTTON);
}

TEST_F(MainWindowTest, IconsAreThe32And16PixelImages) {
    load();
    auto widthOf = [](HICON icon) {
        ICONINFO info{};
        if (icon == nullptr || !GetIconInfo(icon, &info)) {
            return 0;
        }
        const gdi::Object<HBITMAP> mask(info.hbmMask);
        const gdi::Object<HBITMAP> colour(info.hbmColor);
        BITMAP bitmap{};
        GetObjectA(mask.get(), sizeof bitmap, &bitmap);
        return static_cast<int>(bitmap.bmWidth);
    };
    EXPECT_EQ(widthOf(reinterpret_cast<HICON>(SendMessageA(main(), WM_GETICON, ICON_BIG, 0))), 32);
    EXPECT_EQ(widthOf(reinterpret_cast<HICON>(SendMessageA(main(), WM_GETICON, ICON_SMALL, 0))),
              16);
}

// An icon file of device-independent bitmaps, each image filled with one colour.
struct OneColourImage {
    int size;
    int bits; // 1, 4 or 32
    COLORREF colour;
};
std::vector<unsigned char> iconFileOf(std::initializer_list<OneColourImage> wantedImages) {
    std::vector<unsigned char> file;
    auto put = [&file](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            file.push_back(static_cast<unsigned char>(value >> (8 * i)));
        }
    };
    std::vector<std::vector<unsigned char>> images;
    for (const OneColourImage& wanted : wantedImages) {
        std::vector<unsigned char> image;
        auto add = [&image](std::uint32_t value, int bytes) {
            for (int i = 0; i < bytes; ++i) {
                image.push_back(static_cast<unsigned char>(value >> (8 * i)));
            }
        };
        const auto rgbQuad = [](COLORREF c) {
            return static_cast<std::uint32_t>(GetBValue(c)) |
                   static_cast<std::uint32_t>(GetGValue(c)) << 8 |
                   static_cast<std::uint32_t>(GetRValue(c)) << 16;
        };
        add(40, 4); // BITMAPINFOHEADER: colour rows and mask rows, bottom up
        add(static_cast<std::uint32_t>(wanted.size), 4);
        add(static_cast<std::uint32_t>(2 * wanted.size), 4);
        add(1, 2);
        add(static_cast<std::uint32_t>(wanted.bits), 2);
        for (int i = 0; i < 6; ++i) {
            add(0, 4);
        }
        if (wanted.bits <= 8) { // every pixel is colour 1 of the palette
            for (int i = 0; i < (1 << wanted.bits); ++i) {
                add(i == 1 ? rgbQuad(wanted.colour) : 0, 4);
            }
        }
        const int colourRow = (wanted.size * wanted.bits + 31) / 32 * 4;
        for (int y = 0; y < wanted.size; ++y) {
            for (int x = 0; x < colourRow; x += wanted.bits == 32 ? 4 : 1) {
                if (wanted.bits == 32) {
                    add(rgbQuad(wanted.colour) | 0xFF000000u, 4);
                } else {
                    image.push_back(wanted.bits == 1 ? 0xFF : 0x11);
                }
            }
        }
        image.resize(image.size() +
                     static_cast<std::size_t>((wanted.size + 31) / 32 * 4 * wanted.size));
        images.push_back(std::move(image));
    }
    put(0, 2);
    put(1, 2);
    put(static_cast<std::uint32_t>(images.size()), 2);
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    std::size_t i = 0;
    for (const OneColourImage& wanted : wantedImages) {
        put(static_cast<std::uint32_t>(wanted.size), 1);
        put(static_cast<std::uint32_t>(wanted.size), 1);
        put(wanted.bits == 1 ? 2 : wanted.bits == 4 ? 16 : 0, 1);
        put(0, 1);
        put(1, 2);
        put(static_cast<std::uint32_t>(wanted.bits), 2);
        put(static_cast<std::uint32_t>(images[i].size()), 4);
        put(offset, 4);
        offset += static_cast<std::uint32_t>(images[i].size());
        ++i;
    }
    for (const auto& image : images) {
        file.insert(file.end(), image.begin(), image.end());
    }
    return file;
}

// The colour in the middle of an icon drawn on white.
COLORREF middleOf(HICON icon, int size) {
    const gdi::MemoryBitmap canvas(size, size);
    const RECT all{0, 0, size, size};
    FillRect(canvas.dc(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DrawIconEx(canvas.dc(), 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    return GetPixel(canvas.dc(), size / 2, size / 2);
}

// Of several images of each width, the window's icons are the first 32 and 16 pixel images with
// at least 16 colours, as in the program's own icon: its 16-colour images.
TEST_F(MainWindowTest, IconsAreTheFirstImagesOfTheirWidthWithSixteenColours) {
    const COLORREF twoColour = RGB(30, 200, 30);
    const COLORREF big = RGB(200, 30, 30);
    const COLORREF small = RGB(30, 30, 200);
    const COLORREF trueColour = RGB(200, 200, 30);
    const auto icon = iconFileOf({{32, 1, twoColour},
                                  {32, 4, big},
                                  {16, 4, small},
                                  {32, 32, trueColour},
                                  {16, 32, trueColour}});
    load(bannerJpeg(), icon);
    EXPECT_EQ(middleOf(reinterpret_cast<HICON>(SendMessageA(main(), WM_GETICON, ICON_BIG, 0)), 32),
              big);
    EXPECT_EQ(
        middleOf(reinterpret_cast<HICON>(SendMessageA(main(), WM_GETICON, ICON_SMALL, 0)), 16),
        small);
}

// The icon property reads as the icon file of the form's images; an icon file set before the
// window is built takes their place.
TEST_F(MainWindowTest, TheIconPropertyIsTheIconFileAndASetOneTakesThePlaceOfTheForms) {
    const COLORREF big = RGB(200, 30, 30);
    const COLORREF small = RGB(30, 30, 200);
    const auto formIcon = iconFileOf({{32, 4, RGB(30, 200, 30)}, {16, 4, RGB(30, 200, 30)}});
    const auto setIcon = iconFileOf({{32, 4, big}, {16, 4, small}});
    window =
        std::make_unique<MainWindow>(form::mainWindowForm, resources(bannerJpeg(), formIcon), sink);
    EXPECT_EQ(get(form::mainWindowId, form::prop::window::icon),
              PropertyValue(Text(formIcon.begin(), formIcon.end())));
    set(form::mainWindowId, form::prop::window::icon, Text(setIcon.begin(), setIcon.end()));
    EXPECT_EQ(get(form::mainWindowId, form::prop::window::icon),
              PropertyValue(Text(setIcon.begin(), setIcon.end())));
    ASSERT_TRUE(window->load(ends));
    const auto shown = [this](WPARAM which, int size) {
        return middleOf(reinterpret_cast<HICON>(SendMessageA(main(), WM_GETICON, which, 0)), size);
    };
    EXPECT_EQ(shown(ICON_BIG, 32), big);
    EXPECT_EQ(shown(ICON_SMALL, 16), small);
}

TEST_F(MainWindowTest, WithoutIconDataTheWindowStillHasAnIcon) {
    load(bannerJpeg(), {});
    EXPECT_NE(SendMessageA(main(), WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_NE(SendMessageA(main(), WM_GETICON, ICON_SMALL, 0), 0);
}

TEST_F(MainWindowTest, PropertyReadsGiveTheLiveValues) {
    load();
    const std::string createCaption = "创建无线热点";
    EXPECT_EQ(get(form::createButtonId, form::prop::button::caption),
              PropertyValue(Text(createCaption)));
    EXPECT_EQ(get(form::wifiButtonId, form::prop::button::caption),
              PropertyValue(Text("启动WIFI")));
    EXPECT_EQ(get(form::nameLabelId, form::prop::label::caption),
              PropertyValue(Text("无线热点名称：")));
    EXPECT_EQ(get(form::nameEditId, form::prop::editBox::text), PropertyValue{}) << "empty is none";
    EXPECT_EQ(get(form::nameLabelId, form::prop::label::textColour),
              PropertyValue(std::int64_t{0}));
    EXPECT_EQ(get(form::footerLabelId, form::prop::disabled), PropertyValue(true));
    EXPECT_EQ(get(form::wifiButtonId, form::prop::disabled), PropertyValue(false));
    EXPECT_EQ(get(form::nameEditId, form::prop::left), PropertyValue(std::int64_t{143}));
    EXPECT_EQ(get(form::passwordEditId, form::prop::left), PropertyValue(std::int64_t{144}));
    EXPECT_EQ(get(form::mainWindowId, form::prop::width), PropertyValue(std::int64_t{450}));

    // What the user types is what a read gives.
    SetWindowTextA(control(form::nameEditId), "我的热点ABC");
    EXPECT_EQ(get(form::nameEditId, form::prop::editBox::text), PropertyValue(Text("我的热点ABC")));

    // Writes take effect at once, on the control itself.
    set(form::nameLabelId, form::prop::label::caption, Text("无线热点已关闭！"));
    char text[64] = {};
    GetWindowTextA(control(form::nameLabelId), text, sizeof text);
    EXPECT_STREQ(text, "无线热点已关闭！") << "a label's window text is its caption";
    set(form::nameEditId, form::prop::visible, false);
    EXPECT_FALSE(IsWindowVisible(control(form::nameEditId)));
    EXPECT_EQ(get(form::nameEditId, form::prop::visible), PropertyValue(false));
    set(form::wifiButtonId, form::prop::disabled, true);
    EXPECT_FALSE(IsWindowEnabled(control(form::wifiButtonId)));
    EXPECT_EQ(get(form::wifiButtonId, form::prop::disabled), PropertyValue(true));
    set(form::passwordLabelId, form::prop::label::textColour, std::int64_t{128});
    EXPECT_EQ(get(form::passwordLabelId, form::prop::label::textColour),
              PropertyValue(std::int64_t{128}));
    set(form::wifiButtonId, form::prop::button::caption, Text("停止"));
    GetWindowTextA(control(form::wifiButtonId), text, sizeof text);
    EXPECT_STREQ(text, "停止");

    // Unknown windows, controls and properties are passed over.
    EXPECT_EQ(window->getControlProperty(0x1234, form::nameEditId, 8), PropertyValue{});
    EXPECT_EQ(get(0x1234, 8), PropertyValue{});
    EXPECT_EQ(get(form::nameEditId, 99), PropertyValue{});
    set(0x1234, 8, Text("x"));
    // A number past the kind's last property is not stored, however large.
    for (const PropertyNumber beyond : {14, 99, 1 << 20, INT_MAX}) {
        set(form::createButtonId, beyond, std::int64_t{5});
        EXPECT_EQ(get(form::createButtonId, beyond), PropertyValue{}) << beyond;
    }
    // An empty text written to a stored property reads back as none.
    set(form::nameEditId, form::prop::tag, Text(""));
    EXPECT_EQ(get(form::nameEditId, form::prop::tag), PropertyValue{});
}

// The window's own refresh: what it has to repaint is painted before the call returns, and only
// for its own id.
TEST_F(MainWindowTest, RefreshPaintsThePendingAreaAtOnce) {
    load();
    RECT pending{};
    InvalidateRect(main(), nullptr, FALSE);
    window->refreshWindow(0x1234);
    EXPECT_TRUE(GetUpdateRect(main(), &pending, FALSE)) << "another window's id: nothing painted";
    window->refreshWindow(form::mainWindowId);
    EXPECT_FALSE(GetUpdateRect(main(), &pending, FALSE));
}

// Whatever posts processEndedMessage, and however often, each one the window receives is handed
// on to the command ends, and raises no form event.
TEST_F(MainWindowTest, ProcessEndedMessagesGoToTheCommandEnds) {
    load();
    SendMessageA(main(), processEndedMessage, 1, 0);
    EXPECT_EQ(ends.told, 1);
    PostMessageA(main(), processEndedMessage, 0, 0);
    PostMessageA(main(), processEndedMessage, 2, 0);
    EXPECT_TRUE(waitUntil([this] { return ends.told == 3; }, 2000, [] { pump(20); }));
    EXPECT_EQ(sink.events, std::vector<Handler>{Handler::mainWindowCreated});
}

TEST_F(MainWindowTest, BannerShowsThePictureAtNaturalSizeCutToItsBox) {
    load();
    const ScreenShot shot = shoot();
    const HWND banner = control(form::bannerPictureId);
    RECT box{};
    GetClientRect(banner, &box);
    const RECT screenBox = clientToScreen(banner, box);
    EXPECT_TRUE(closeTo(shot.at(screenBox.left + 20, screenBox.top + 50), RGB(200, 30, 30), 30));
    EXPECT_TRUE(closeTo(shot.at(screenBox.left + 400, screenBox.top + 50), RGB(30, 30, 200), 30));
    // Only the top 104 rows: nothing of the green band below them.
    const RECT lastRows{screenBox.left, screenBox.bottom - 3, screenBox.right, screenBox.bottom};
    EXPECT_EQ(
        shot.count(lastRows, [](COLORREF c) { return GetGValue(c) > 150 && GetRValue(c) < 100; }),
        0);
}

TEST_F(MainWindowTest, BrokenBannerLeavesTheBoxInButtonFaceWithoutAMessage) {
    std::vector<unsigned char> broken(bannerJpeg().begin(), bannerJpeg().begin() + 40);
    load(broken, testIcon());
    const ScreenShot shot = shoot();
    const RECT box = clientToScreen(control(form::bannerPictureId), RECT{0, 0, 400, 100});
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(shot.count(box, [face](COLORREF c) { return c != face; }), 0);
    // No box came up: the only top-level window of this thread is ours.
    int topLevels = 0;
    EnumThreadWindows(GetCurrentThreadId(), countVisible, reinterpret_cast<LPARAM>(&topLevels));
    EXPECT_EQ(topLevels, 1);
}

TEST_F(MainWindowTest, LabelsEditsGroupAndFooterArePaintedByTheirRules) {
    load();
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    ScreenShot shot = shoot();
    const RECT nameLabel = clientArea(RECT{45, 120, 125, 152});
    EXPECT_GT(shot.count(nameLabel, isDark), textPixels) << "black caption";
    EXPECT_EQ(shot.count(nameLabel, isDarkRed), 0);
    // Fields: white inside a one-pixel line (the edit class draws the WS_BORDER line itself).
    const RECT nameField = clientArea(RECT{150, 128, 400, 143});
    EXPECT_EQ(shot.count(nameField, [](COLORREF c) { return c != RGB(255, 255, 255); }), 0);
    const RECT fieldTopLine = clientArea(RECT{150, 123, 400, 124});
    EXPECT_EQ(shot.count(fieldTopLine, [](COLORREF c) { return GetRValue(c) > 160; }), 0);
    // Inside the frame, around the captions and fields, the window's background colour.
    const RECT insideGroup = clientArea(RECT{12, 125, 40, 185});
    EXPECT_EQ(shot.count(insideGroup, [face](COLORREF c) { return c != face; }), 0);
    const RECT belowBanner = clientArea(RECT{0, 104, 6, 120});
    EXPECT_EQ(shot.count(belowBanner, [face](COLORREF c) { return c != face; }), 0);
    // The group frame: drawn lines in the band of its top edge, no caption gap.
    const RECT groupTop = clientArea(RECT{20, 104, 430, 116});
    const int framePixels = shot.count(groupTop, [face](COLORREF c) { return c != face; });
    constexpr int topEdge = 430 - 20; // the band's width, which one line along the edge fills
    EXPECT_GT(framePixels, topEdge - 10) << "a line along the whole top edge";
    // The footer: black text straight on the window's background.
    const RECT footer = clientArea(RECT{8, 200, 208, 232});
    EXPECT_GT(shot.count(footer, isDark), textPixels);
    // Of its 200 x 32 pixels, the one line of text covers less than a third.
    EXPECT_GT(shot.count(footer, [face](COLORREF c) { return c == face; }), 200 * 32 * 2 / 3);
    // Nothing lighter than the background: no fill of its own.
    EXPECT_EQ(shot.count(footer,
                         [face](COLORREF c) {
                             return GetRValue(c) > GetRValue(face) + 8 ||
                                    GetGValue(c) > GetGValue(face) + 8 ||
                                    GetBValue(c) > GetBValue(face) + 8;
                         }),
              0);

    // A status line in dark red: long, so passwordLabel wraps it and nameLabel cuts it.
    const Text longLine = "您已创建这是一个非常长的无线热点名称用来测试折行无线热点";
    set(form::nameLabelId, form::prop::label::textColour, std::int64_t{128});
    set(form::passwordLabelId, form::prop::label::textColour, std::int64_t{128});
    set(form::nameLabelId, form::prop::label::caption, longLine);
    set(form::passwordLabelId, form::prop::label::caption, Text("热点密码为：") + longLine);
    shot = shoot();
    shot.saveBmp(programDirectory() + "\\..\\window-test-status.bmp");
    EXPECT_GT(shot.count(nameLabel, isDarkRed), textPixels);
    EXPECT_EQ(shot.count(nameLabel, isDark), 0) << "no black left";
    // nameLabel: one line, vertically centred in its 32 pixels: its top and bottom rows are empty.
    EXPECT_EQ(shot.count(clientArea(RECT{45, 120, 125, 126}), isDarkRed), 0);
    EXPECT_EQ(shot.count(clientArea(RECT{45, 146, 125, 152}), isDarkRed), 0);
    // Nothing is drawn past the label's right edge into the field's border gap.
    EXPECT_EQ(shot.count(clientArea(RECT{125, 120, 143, 152}), isDarkRed), 0);
    // passwordLabel: lines from its top edge, a second one below the first.
    const RECT firstLine = clientArea(RECT{45, 160, 136, 171});
    const RECT secondLine = clientArea(RECT{45, 173, 136, 184});
    EXPECT_GT(shot.count(firstLine, isDarkRed), textPixels);
    EXPECT_GT(shot.count(secondLine, isDarkRed), textPixels) << "wrapped onto a second line";
}

TEST_F(MainWindowTest, TabAndShiftTabWalkTheFocusRing) {
    load();
    const HWND create = control(form::createButtonId);
    const HWND wifi = control(form::wifiButtonId);
    const HWND name = control(form::nameEditId);
    const HWND password = control(form::passwordEditId);
    ASSERT_EQ(GetFocus(), create);
    for (HWND next : {wifi, name, password, create}) {
        pressKey(VK_TAB);
        EXPECT_TRUE(waitUntil([next] { return GetFocus() == next; }, 2000, [] { pump(20); }));
    }
    for (HWND previous : {password, name, wifi, create}) {
        pressKey(VK_TAB, true);
        EXPECT_TRUE(
            waitUntil([previous] { return GetFocus() == previous; }, 2000, [] { pump(20); }));
    }

    // Enter changes nothing: no click, no focus move, the window stays.
    pressKey(VK_RETURN);
    pump(200);
    EXPECT_EQ(GetFocus(), create);
    EXPECT_EQ(sink.count(Handler::createButtonClick), 0);

    // Hidden fields and a disabled button drop out of the ring.
    set(form::nameEditId, form::prop::visible, false);
    set(form::passwordEditId, form::prop::visible, false);
    set(form::wifiButtonId, form::prop::disabled, true);
    pressKey(VK_TAB);
    pump(200);
    EXPECT_EQ(GetFocus(), create);
    pressKey(VK_TAB, true);
    pump(200);
    EXPECT_EQ(GetFocus(), create);
}

TEST_F(MainWindowTest, FocusComesBackToTheLastControlOnActivation) {
    load();
    const HWND name = control(form::nameEditId);
    SetFocus(name);
    // Another window of the thread takes the activation, then ours gets it back.
    HWND other = CreateWindowExA(0, "STATIC", "other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100,
                                 100, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    SetActiveWindow(other);
    pump(100);
    EXPECT_NE(GetFocus(), name);
    SetActiveWindow(main());
    pump(100);
    EXPECT_EQ(GetFocus(), name);

    // A control hidden or disabled meanwhile cannot take the focus back: the first control of
    // the ring gets it.
    for (const PropertyNumber change : {form::prop::visible, form::prop::disabled}) {
        SetFocus(name);
        SetActiveWindow(other);
        pump(100);
        set(form::nameEditId, change, change == form::prop::disabled);
        SetActiveWindow(main());
        pump(100);
        EXPECT_EQ(GetFocus(), control(form::createButtonId)) << change;
        set(form::nameEditId, form::prop::visible, true);
        set(form::nameEditId, form::prop::disabled, false);
    }
    DestroyWindow(other);
}

TEST_F(MainWindowTest, EscClosesTheWindowFromAField) {
    load();
    SetFocus(control(form::passwordEditId));
    SetWindowTextA(control(form::passwordEditId), "typed");
    pressKey(VK_ESCAPE);
    EXPECT_TRUE(waitUntil([this] { return window->handle() == nullptr; }, 3000, [] { pump(20); }));
}

// Alt+F4 closes the window as its close button does, whichever control has the focus; F1 does
// nothing: no event, no other window, the focus stays.
TEST_F(MainWindowTest, AltF4ClosesTheWindowAndF1DoesNothing) {
    load();
    const HWND name = control(form::nameEditId);
    SetFocus(name);
    pressKey(VK_F1);
    pump(300);
    EXPECT_EQ(GetFocus(), name);
    EXPECT_EQ(sink.events.size(), 1u) << "only the created event";
    int visible = 0;
    EnumThreadWindows(GetCurrentThreadId(), countVisible, reinterpret_cast<LPARAM>(&visible));
    EXPECT_EQ(visible, 1) << "F1 opened a window";
    ASSERT_NE(window->handle(), nullptr);

    pressKeyWith(VK_MENU, VK_F4);
    EXPECT_TRUE(waitUntil([this] { return window->handle() == nullptr; }, 3000, [] { pump(20); }));
}

// The fields as set up from their properties: single line, scrolled sideways, the selection
// hidden without the focus, no password character, no limit but the system's own (a maximum
// length of 0), the selection at the start. (The edit class takes WS_BORDER off its style and
// draws the line itself: the painting test sees it.)
TEST_F(MainWindowTest, FieldsAreSetUpFromTheirProperties) {
    load();
    for (ElementId id : {form::nameEditId, form::passwordEditId}) {
        const HWND field = control(id);
        const auto style = static_cast<DWORD>(GetWindowLongA(field, GWL_STYLE));
        EXPECT_NE(style & ES_AUTOHSCROLL, 0u) << id;
        EXPECT_EQ(style & (ES_MULTILINE | ES_NOHIDESEL | ES_PASSWORD), 0u) << id;
        EXPECT_EQ(SendMessageA(field, EM_GETLIMITTEXT, 0, 0), 0x7FFFFFFE) << id;
        DWORD start = 1;
        DWORD end = 1;
        SendMessageA(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u) << id;
        EXPECT_EQ(end, 0u) << id;
    }
}

TEST_F(MainWindowTest, BannerPressRaisesItsEventOncePerPressAndDoubleClick) {
    load();
    const RECT banner = screenRect(control(form::bannerPictureId));
    const POINT at{banner.left + 200, banner.top + 50};
    leftClick(at);
    EXPECT_TRUE(waitUntil([this] { return sink.count(Handler::bannerPress) == 1; }, 2000,
                          [] { pump(20); }));
    EXPECT_EQ(sink.lastArgs.x, 200);
    EXPECT_EQ(sink.lastArgs.y, 50);
    pump(static_cast<int>(GetDoubleClickTime()) + 100); // the next press starts a new click

    leftClick(at, 2); // a double-click: its second press is the double-click event
    EXPECT_TRUE(waitUntil([this] { return sink.count(Handler::bannerPress) >= 2; }, 5000,
                          [] { pump(20); }));
    pump(300); // and no third
    EXPECT_EQ(sink.count(Handler::bannerPress), 2);
    pump(static_cast<int>(GetDoubleClickTime()) + 100);

    rightClick(at);
    pump(300);
    EXPECT_EQ(sink.count(Handler::bannerPress), 2);

    // A press on the disabled footer raises nothing either.
    const RECT footer = screenRect(control(form::footerLabelId));
    leftClick(POINT{footer.left + 10, footer.top + 10});
    pump(300);
    EXPECT_EQ(sink.events.size(), 3u); // created and the two banner presses
}

TEST_F(MainWindowTest, ButtonClicksRaiseTheirEventsOnlyWhileEnabled) {
    load();
    const RECT create = screenRect(control(form::createButtonId));
    leftClick(POINT{create.left + 20, create.top + 10});
    EXPECT_TRUE(waitUntil([this] { return sink.count(Handler::createButtonClick) == 1; }, 2000,
                          [] { pump(20); }));
    SendMessageA(control(form::wifiButtonId), BM_CLICK, 0, 0);
    EXPECT_EQ(sink.count(Handler::wifiButtonClick), 1);
    SetFocus(control(form::wifiButtonId));
    pressKey(VK_SPACE);
    EXPECT_TRUE(waitUntil([this] { return sink.count(Handler::wifiButtonClick) == 2; }, 2000,
                          [] { pump(20); }));
    set(form::wifiButtonId, form::prop::disabled, true);
    const RECT wifi = screenRect(control(form::wifiButtonId));
    leftClick(POINT{wifi.left + 20, wifi.top + 10});
    pump(300);
    EXPECT_EQ(sink.count(Handler::wifiButtonClick), 2);
}

// A button bound to runCommand hands its binding's command on with the click.
TEST_F(MainWindowTest, RunCommandBindingHandsItsCommandOn) {
    static constexpr form::EventBinding runStop[] = {{form::event::clicked, HotspotCommand::stop}};
    auto form = form::mainWindowForm;
    for (form::FormElement& e : form) {
        if (e.id == form::wifiButtonId) {
            e.events = runStop;
        }
    }
    window = std::make_unique<MainWindow>(form, resources(bannerJpeg(), testIcon()), sink);
    ASSERT_TRUE(window->load(ends));
    SendMessageA(control(form::wifiButtonId), BM_CLICK, 0, 0);
    EXPECT_EQ(sink.events.back(), Handler::runCommand);
    EXPECT_EQ(sink.lastArgs.command, HotspotCommand::stop);
    window.reset(); // before the form it was made from
}

// comctl32's SetWindowSubclass standing in for the real one, failing from a chosen call on; the
// real functions come back when it goes.
class FailingSubclass {
public:
    explicit FailingSubclass(int succeedingCalls) {
        callsLeft = succeedingCalls;
        subclassFunctions().set = fail;
    }
    ~FailingSubclass() { subclassFunctions() = real; }
    FailingSubclass(const FailingSubclass&) = delete;
    FailingSubclass& operator=(const FailingSubclass&) = delete;

    static inline SubclassFunctions real = subclassFunctions();
    static inline int callsLeft = 0;
    static inline int calls = 0;

private:
    static BOOL WINAPI fail(HWND hwnd, SUBCLASSPROC proc, UINT_PTR id, DWORD_PTR data) {
        ++calls;
        return callsLeft-- > 0 ? real.set(hwnd, proc, id, data) : FALSE;
    }
};

// The subclass functions are comctl32's from the system directory, found by name, and the same
// by their ordinals.
TEST(WindowSubclass, FunctionsAreComctl32sByNameAndByOrdinal) {
    char path[MAX_PATH] = {};
    GetSystemDirectoryA(path, MAX_PATH);
    const HMODULE comctl32 = GetModuleHandleA((std::string(path) + "\\comctl32.dll").c_str());
    ASSERT_TRUE(comctl32 != nullptr) << "loaded from the system directory";
    const SubclassFunctions& functions = subclassFunctions();
    ASSERT_TRUE(functions.complete());
    using Any = void (*)();
    const auto byName = [&](const char* name) {
        return reinterpret_cast<Any>(GetProcAddress(comctl32, name));
    };
    const auto byOrdinal = [&](WORD ordinal) {
        return reinterpret_cast<Any>(findFunctionOrOrdinal<Any>(comctl32, "NoSuchName", ordinal));
    };
    EXPECT_TRUE(reinterpret_cast<Any>(functions.set) == byName("SetWindowSubclass"));
    EXPECT_TRUE(reinterpret_cast<Any>(functions.get) == byName("GetWindowSubclass"));
    EXPECT_TRUE(reinterpret_cast<Any>(functions.remove) == byName("RemoveWindowSubclass"));
    EXPECT_TRUE(reinterpret_cast<Any>(functions.callNext) == byName("DefSubclassProc"));
    EXPECT_TRUE(byOrdinal(setWindowSubclassOrdinal) == byName("SetWindowSubclass"));
    EXPECT_TRUE(byOrdinal(getWindowSubclassOrdinal) == byName("GetWindowSubclass"));
    EXPECT_TRUE(byOrdinal(removeWindowSubclassOrdinal) == byName("RemoveWindowSubclass"));
    EXPECT_TRUE(byOrdinal(defSubclassProcOrdinal) == byName("DefSubclassProc"));
    EXPECT_FALSE(findSubclassFunctions(nullptr).complete());
}

// A control that cannot be subclassed, the first, the last, or every one (no comctl32): the
// window is not built, no event is raised and nothing of it is left.
TEST_F(MainWindowTest, AControlThatCannotBeSubclassedMeansNoWindow) {
    FailingSubclass::calls = 0;
    {
        const FailingSubclass all(INT_MAX);
        load();
    }
    const int subclassed = FailingSubclass::calls;
    ASSERT_GT(subclassed, 1);
    window.reset();
    pump(50);
    for (const int succeeding : {0, subclassed - 1}) {
        sink.events.clear();
        const FailingSubclass failing(succeeding);
        window = std::make_unique<MainWindow>(form::mainWindowForm,
                                              resources(bannerJpeg(), testIcon()), sink);
        EXPECT_FALSE(window->load(ends)) << "subclassing fails after " << succeeding << " controls";
        EXPECT_EQ(window->handle(), nullptr);
        EXPECT_FALSE(runtime::anyTopLevelWindow());
        EXPECT_TRUE(sink.events.empty());
        int visible = 0;
        EnumThreadWindows(GetCurrentThreadId(), countVisible, reinterpret_cast<LPARAM>(&visible));
        EXPECT_EQ(visible, 0);
    }
    {
        sink.events.clear();
        subclassFunctions() = {};
        window = std::make_unique<MainWindow>(form::mainWindowForm,
                                              resources(bannerJpeg(), testIcon()), sink);
        EXPECT_FALSE(window->load(ends)) << "without comctl32";
        subclassFunctions() = FailingSubclass::real;
        EXPECT_TRUE(sink.events.empty());
        EXPECT_FALSE(runtime::anyTopLevelWindow());
    }
}

// Last: once the loop has run, destroying the last window posts the quit message.
TEST_F(MainWindowTest, ZMessageLoopEndsWithZeroWhenTheLastWindowIsGone) {
    load();
    PostMessageA(main(), WM_CLOSE, 0, 0);
    EXPECT_EQ(runtime::runMessageLoop(), 0);
    EXPECT_EQ(window->handle(), nullptr);
    EXPECT_FALSE(runtime::anyTopLevelWindow());
}

// Last of all, for it marks this test process as ending with the runtime error, which nothing
// undoes: from then on a click, a key or a process end that the window is sent (as the error
// box's loop would dispatch them) raises no event and hands nothing on.
TEST_F(MainWindowTest, ZZNothingReachesTheLogicOnceTheRuntimeErrorBegins) {
    load();
    sink.events.clear();
    ASSERT_TRUE(beginRuntimeError());
    SendMessageA(control(form::createButtonId), BM_CLICK, 0, 0);
    SendMessageA(control(form::wifiButtonId), BM_CLICK, 0, 0);
    SendMessageA(main(), processEndedMessage, 1, 0);
    PostMessageA(main(), processEndedMessage, 0, 0);
    const RECT banner = clientArea(RECT{10, 10, 20, 20});
    leftClick(POINT{banner.left, banner.top});
    pump(300);
    EXPECT_TRUE(sink.events.empty()) << sink.events.size() << " events raised";
    EXPECT_EQ(ends.told, 0);
}

} // namespace
} // namespace wavoro

int main(int argc, char** argv) {
    return wavoro::check::runAll(argc, argv);
}
