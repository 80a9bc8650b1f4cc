/*
 * Gives the engine tests a way to drive and watch real windows: message pumping with deadlines,
 * screen captures as 0x00RRGGBB pixels, an uncompressed PNG writer for saving them, and synthetic
 * mouse input. Every input helper sends through SendInput and then pumps until this thread's queue
 * and key state show the input was taken and dispatched, so callers can check results right after
 * a call returns. The capture helpers pump between tries, so a window's pending paints land before
 * its pixels are read.
 */
#include "tests/skin/engine/screen.h"

#include "tests/support/win_support.h"

#include <cstdio>

namespace wavoro::skin::testing {

void pump(int ms) {
    // The unsigned subtraction at the end of each round stays correct even if GetTickCount wraps
    // between the two reads.
    const DWORD start = GetTickCount();
    MSG msg;
    for (;;) {
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= static_cast<DWORD>(ms)) {
            return;
        }
        // Sleeps only until the deadline or until new input arrives, so messages are handled as
        // soon as they are posted.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(ms) - elapsed, QS_ALLINPUT);
    }
}

bool pumpUntil(const std::function<bool()>& done, int ms) {
    const DWORD start = GetTickCount();
    while (!done()) {
        // A condition that never holds returns false after about `ms`; the condition is always
        // tried once before any pumping.
        if (GetTickCount() - start >= static_cast<DWORD>(ms)) {
            return false;
        }
        pump(20);
    }
    return true;
}

std::uint32_t Shot::colourAt(int x, int y) const {
    const std::uint32_t p = at(x, y);
    // Swaps the red and blue bytes: 0x00112233 gives 0x11 | 0x2200 | 0x330000 = 0x00332211.
    return (p >> 16 & 0xFF) | (p & 0xFF00) | (p & 0xFF) << 16;
}

Shot captureScreen(const RECT& area) {
    Shot shot;
    shot.width = area.right - area.left;
    shot.height = area.bottom - area.top;
    shot.pixels = test::capturePixels(area);
    for (std::uint32_t& p : shot.pixels) {
        // Clears the top byte so pixels hold only 0x00RRGGBB, which is what `Shot::operator==` and
        // `colourAt` compare.
        p &= 0xFFFFFF;
    }
    return shot;
}

Shot captureWindow(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return captureScreen(r);
}

Shot captureWhen(HWND hwnd, int x, int y, std::uint32_t colour, int ms) {
    Shot shot;
    pumpUntil(
        [&] {
            shot = captureWindow(hwnd);
            // Negative coordinates are not checked; callers pass points inside the window.
            return x < shot.width && y < shot.height && shot.colourAt(x, y) == colour;
        },
        ms);
    // The returned shot is a new capture taken 50 ms after the wait, not the one that matched.
    // After a timeout a shot is still returned, so callers must check its pixels themselves.
    pump(50);
    return captureWindow(hwnd);
}

namespace {

std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
    // Pre- and post-inverting the register gives the standard CRC-32 that PNG chunks carry,
    // computed bit by bit. Passing an earlier result as `crc` continues that checksum.
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

void putBE(std::vector<std::uint8_t>& out, std::uint32_t v) {
    // PNG stores every integer most significant byte first.
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(v >> shift));
    }
}

void chunk(std::vector<std::uint8_t>& out, const char* type,
           const std::vector<std::uint8_t>& body) {
    putBE(out, static_cast<std::uint32_t>(body.size()));
    // The CRC covers the chunk type and body but not the length field, so it starts right after
    // the length.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    putBE(out, crc32(out.data() + start, out.size() - start));
}

} // namespace

bool savePng(const Shot& shot, const std::string& path) {
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < shot.height; ++y) {
        // Each scanline starts with its filter-type byte; 0 leaves the row's bytes as they are.
        raw.push_back(0); // no filter
        for (int x = 0; x < shot.width; ++x) {
            const std::uint32_t p = shot.at(x, y);
            raw.push_back(static_cast<std::uint8_t>(p >> 16));
            raw.push_back(static_cast<std::uint8_t>(p >> 8));
            raw.push_back(static_cast<std::uint8_t>(p));
        }
    }
    // zlib stream of stored blocks.
    std::vector<std::uint8_t> z = {0x78, 0x01};
    std::size_t pos = 0;
    // A do-while writes at least one block, so an empty shot still gets a final empty block.
    // Stored blocks hold at most 65535 bytes each: 150 raw bytes give one final block with LEN 150
    // and NLEN its one's complement, both low byte first.
    do {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
        z.push_back(pos + n == raw.size() ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(n));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        z.push_back(static_cast<std::uint8_t>(~n));
        z.push_back(static_cast<std::uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
                 raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
        pos += n;
    } while (pos < raw.size());
    // The zlib stream ends with the Adler-32 of the uncompressed bytes, big-endian (b in the high
    // half).
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    putBE(z, b << 16 | a);

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    putBE(header, static_cast<std::uint32_t>(shot.width));
    putBE(header, static_cast<std::uint32_t>(shot.height));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8-bit RGB
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", {});
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        return false;
    }
    const bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    // The close result is checked as well, since buffered data may only be written at fclose.
    return std::fclose(f) == 0 && ok;
}

namespace {

INPUT mouseInput(DWORD flags, int x = 0, int y = 0) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    if ((flags & MOUSEEVENTF_ABSOLUTE) != 0) {
        const int w = GetSystemMetrics(SM_CXSCREEN);
        const int h = GetSystemMetrics(SM_CYSCREEN);
        // Maps pixel 0..w-1 onto the absolute range 0..65535, rounding to the nearest step: with w
        // = 1920, x = 0 gives 0 and x = 1919 gives 65535.
        input.mi.dx = (x * 65535 + (w - 1) / 2) / (w - 1);
        input.mi.dy = (y * 65535 + (h - 1) / 2) / (h - 1);
    }
    return input;
}

void sendMouse(DWORD flags, int x = 0, int y = 0) {
    INPUT input = mouseInput(flags, x, y);
    SendInput(1, &input, sizeof input);
}

// How long synthetic input may take to reach this thread: far more than it ever needs, even
// with every instruction emulated on a loaded machine.
constexpr int inputArrives = 10000;

// Pumps until this thread has taken the left button's press (or release) from its queue and
// dispatched it: the thread's key state follows the input messages it has taken, and each is
// dispatched as soon as it is taken.
void waitForLeftButton(bool down) {
    // GetKeyState is negative while the button is down, as this thread last saw it.
    pumpUntil([down] { return (GetKeyState(VK_LBUTTON) < 0) == down; }, inputArrives);
}

} // namespace

void mouseMove(int x, int y) {
    sendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, x, y);
    // The cursor is where it was sent, and no move waits in the queue any more.
    pumpUntil(
        [&] {
            POINT p{};
            GetCursorPos(&p);
            return p.x == x && p.y == y && HIWORD(GetQueueStatus(QS_MOUSEMOVE)) == 0;
        },
        inputArrives);
    // A short extra pump lets the messages that follow the move, such as hit-testing and cursor
    // changes, be dispatched too.
    pump(20);
}

void mouseDown() {
    sendMouse(MOUSEEVENTF_LEFTDOWN);
    waitForLeftButton(true);
}

void mouseUp() {
    sendMouse(MOUSEEVENTF_LEFTUP);
    waitForLeftButton(false);
}

void drag(POINT from, int dx, int dy) {
    mouseMove(from.x, from.y);
    const DWORD move = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    // The five inputs are sent in one call so they enter the queue together, ahead of any real
    // input. Integer thirds: dx = 10 gives moves at +3, +6 and +10.
    INPUT inputs[] = {mouseInput(MOUSEEVENTF_LEFTDOWN),
                      mouseInput(move, from.x + dx / 3, from.y + dy / 3),
                      mouseInput(move, from.x + 2 * dx / 3, from.y + 2 * dy / 3),
                      mouseInput(move, from.x + dx, from.y + dy), mouseInput(MOUSEEVENTF_LEFTUP)};
    SendInput(5, inputs, sizeof(INPUT));
    // The press enters the move loop inside its dispatch, which takes the moves and returns
    // after the release: then no press or release waits in the queue, and the button is up.
    pumpUntil(
        [] { return HIWORD(GetQueueStatus(QS_MOUSEBUTTON)) == 0 && GetKeyState(VK_LBUTTON) >= 0; },
        inputArrives);
}

POINT windowPoint(HWND hwnd, int x, int y) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    // Counts from the window rectangle, so (0, 0) is the outer corner of the frame, not the client
    // area.
    return {r.left + x, r.top + y};
}

} // namespace wavoro::skin::testing
