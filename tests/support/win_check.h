// A small test runner for the Windows test programs, with the GoogleTest spelling of the few
// macros they use. (GoogleTest itself needs std::mutex, which MinGW's win32 thread model lacks.)
// Each program prints one line per test and a summary, and exits with 1 if anything failed.
// An argument runs only the tests whose name contains it.
#pragma once

#include <cstdio>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace wavoro::check {

// One registered test: the name runAll prints and matches against the filter ("Suite.Name" from
// TEST and TEST_F), and the callable it invokes.
struct TestCase {
    std::string name;
    std::function<void()> run;
};

// A function-local static is constructed on first use. Registrars running as static initializers
// in any file therefore find the vector ready, whatever order the files are initialized in.
inline std::vector<TestCase>& registry() {
    static std::vector<TestCase> tests;
    return tests;
}

// The count of failed checks over the whole program. It is never reset, so runAll and TEST_F
// compare it before and after a step to tell whether that step failed.
inline int& failures() {
    static int n = 0;
    return n;
}

// TEST and TEST_F create one of these as a namespace-scope static. Tests are therefore added
// during static initialization, in definition order within a file, and runAll runs them in that
// registry order.
struct Registrar {
    Registrar(const char* name, std::function<void()> run) {
        registry().push_back({name, std::move(run)});
    }
};

// Printing of the values in a failure message.
inline void describe(std::ostream& out, const std::monostate&) {
    out << "none";
}
// On an exact match, these non-template overloads win over the template below. A bool therefore
// prints as true or false rather than 1 or 0, and a string prints quoted.
inline void describe(std::ostream& out, bool value) {
    out << (value ? "true" : "false");
}
// The quotes make an empty string or trailing spaces visible in a message.
inline void describe(std::ostream& out, const std::string& value) {
    out << '"' << value << '"';
}
inline void describe(std::ostream& out, std::nullptr_t) {
    out << "nullptr";
}

// Uses the first form that compiles. It streams the value if possible. Otherwise it visits a
// variant recursively, prints a range as braces with each element followed by a space (a vector of
// 1 and 2 gives "{1 2 }"), prints an enum as its integer, and falls back to a placeholder.
template <typename T>
void describe(std::ostream& out, const T& value) {
    if constexpr (requires { out << value; }) {
        out << value;
    } else if constexpr (requires {
                             value.index();
                             std::visit([](const auto&) {}, value);
                         }) {
        // describe is called unqualified inside the lambda, so each alternative reaches the
        // overloads above or this template again. An empty variant alternative prints as "none".
        std::visit([&out](const auto& v) { describe(out, v); }, value);
    } else if constexpr (requires {
                             value.begin();
                             value.end();
                         }) {
        out << "{";
        for (const auto& v : value) {
            describe(out, v);
            out << " ";
        }
        out << "}";
    } else if constexpr (std::is_enum_v<T>) {
        // A scoped enum has no operator<<, so it is printed as its underlying number.
        out << static_cast<long long>(value);
    } else {
        out << "(value)";
    }
}

// Collects a failure's message and prints it when the statement ends.
class Failure {
public:
    // The count rises as soon as the failure is created, before any message text is streamed.
    // runAll and TEST_F see it once the statement ends.
    Failure(const char* file, int line, std::string what) {
        out_ << file << ":" << line << ": " << what;
        ++failures();
    }
    // Printing in the destructor lets everything streamed onto the temporary in the same statement
    // appear on one line. The temporary dies at the end of that full-expression.
    ~Failure() { std::printf("  FAILED %s\n", out_.str().c_str()); }
    // Not copyable, so one failing statement yields one object and prints one line.
    Failure(const Failure&) = delete;
    Failure& operator=(const Failure&) = delete;

    // Each streamed value is preceded by one space. It goes through operator<< directly, not
    // describe, so anything streamed here must itself be streamable.
    template <typename T>
    Failure& operator<<(const T& value) {
        out_ << " ";
        out_ << value;
        return *this;
    }

private:
    std::ostringstream out_;
};

// Turns `Voidify() = failure << ...` into a void expression for ASSERT's return.
struct Voidify {
    // Assignment binds looser than <<, so the whole message chain is built first. The assignment
    // then yields void, which a return statement in a void test function accepts.
    void operator=(const Failure&) const {}
};

// Builds the message with both operands printed. For example, EXPECT_EQ(x, 3) with x equal to 2
// gives "x == 3  (2 vs 3)".
template <typename A, typename B>
std::string comparison(const char* expression, const A& a, const B& b) {
    std::ostringstream out;
    out << expression << "  (";
    describe(out, a);
    out << " vs ";
    describe(out, b);
    out << ")";
    return out.str();
}

inline int runAll(int argc, char** argv) {
    // Only the first argument is used, as a case-sensitive substring of the test name.
    const char* filter = argc > 1 ? argv[1] : nullptr;
    int ran = 0;
    int failedTests = 0;
    for (const TestCase& test : registry()) {
        if (filter != nullptr && test.name.find(filter) == std::string::npos) {
            continue;
        }
        // A test counts as failed when the global count moved while it ran, whether the failure
        // came from an EXPECT, an ASSERT or ADD_FAILURE.
        const int before = failures();
        std::printf("[ RUN  ] %s\n", test.name.c_str());
        // Flushing before the run keeps the RUN line in the output even if the test then aborts or
        // crashes.
        std::fflush(stdout);
        test.run();
        const bool ok = failures() == before;
        std::printf("[ %s ] %s\n", ok ? " OK " : "FAIL", test.name.c_str());
        std::fflush(stdout);
        ++ran;
        failedTests += ok ? 0 : 1;
    }
    std::printf("%d tests, %d failed\n", ran, failedTests);
    // A run where nothing ran also exits with 1, so a filter that matches no test does not pass.
    return failedTests == 0 && ran > 0 ? 0 : 1;
}

} // namespace wavoro::check

// The empty if-branch with else makes the macro one statement that a caller's following else
// cannot attach to. The Failure, and the evaluation of the message arguments, happen only when the
// condition is false, and << then appends to it.
#define WAVORO_EXPECT(condition, what)                                                             \
    if (condition) {                                                                               \
    } else                                                                                         \
        ::wavoro::check::Failure(__FILE__, __LINE__, what)

#define EXPECT_TRUE(c) WAVORO_EXPECT(static_cast<bool>(c), "expected true: " #c)
#define EXPECT_FALSE(c) WAVORO_EXPECT(!static_cast<bool>(c), "expected false: " #c)
// On failure the operands are evaluated a second time to build the message, so operands with side
// effects run twice.
#define EXPECT_EQ(a, b) WAVORO_EXPECT((a) == (b), ::wavoro::check::comparison(#a " == " #b, a, b))
#define EXPECT_NE(a, b) WAVORO_EXPECT((a) != (b), ::wavoro::check::comparison(#a " != " #b, a, b))
#define EXPECT_GT(a, b) WAVORO_EXPECT((a) > (b), ::wavoro::check::comparison(#a " > " #b, a, b))
#define EXPECT_LT(a, b) WAVORO_EXPECT((a) < (b), ::wavoro::check::comparison(#a " < " #b, a, b))
#define EXPECT_LE(a, b) WAVORO_EXPECT((a) <= (b), ::wavoro::check::comparison(#a " <= " #b, a, b))
// Compares as C strings. Both sides are turned into std::string only to print them on failure.
#define EXPECT_STREQ(a, b)                                                                         \
    WAVORO_EXPECT(std::strcmp((a), (b)) == 0,                                                      \
                  ::wavoro::check::comparison(#a " == " #b, std::string(a), std::string(b)))
// Uses the C runtime's case-insensitive comparison, which the Windows toolchains provide.
#define EXPECT_STRCASEEQ(a, b)                                                                     \
    WAVORO_EXPECT(_stricmp((a), (b)) == 0,                                                         \
                  ::wavoro::check::comparison(#a " == " #b, std::string(a), std::string(b)))
// An unconditional failure; more text can be streamed after it.
#define ADD_FAILURE() ::wavoro::check::Failure(__FILE__, __LINE__, "failure")

// A failed ASSERT returns from the test function after its message.
#define WAVORO_ASSERT(condition, what)                                                             \
    if (condition) {                                                                               \
    } else                                                                                         \
        return ::wavoro::check::Voidify() = ::wavoro::check::Failure(__FILE__, __LINE__, what)
// These expand to a return, so they can only be used in functions returning void. In TEST_F they
// leave only the body, and TearDown still runs.
#define ASSERT_TRUE(c) WAVORO_ASSERT(static_cast<bool>(c), "expected true: " #c)
#define ASSERT_FALSE(c) WAVORO_ASSERT(!static_cast<bool>(c), "expected false: " #c)
#define ASSERT_EQ(a, b) WAVORO_ASSERT((a) == (b), ::wavoro::check::comparison(#a " == " #b, a, b))
#define ASSERT_NE(a, b) WAVORO_ASSERT((a) != (b), ::wavoro::check::comparison(#a " != " #b, a, b))
#define ASSERT_GT(a, b) WAVORO_ASSERT((a) > (b), ::wavoro::check::comparison(#a " > " #b, a, b))

// TEST(Suite, Name) { ... } and TEST_F(Fixture, Name) { ... } with SetUp/TearDown; as in
// GoogleTest, a failure in SetUp skips the body.
#define TEST(suite, name)                                                                          \
    static void suite##_##name();                                                                  \
    static const ::wavoro::check::Registrar suite##_##name##_registrar(#suite "." #name,           \
                                                                       suite##_##name);            \
    static void suite##_##name()

// The test derives from the fixture, so the body sees its members. The lambda makes a fresh
// fixture object on each run. The body is skipped when SetUp recorded a failure, but TearDown runs
// in every case.
#define TEST_F(fixture, name)                                                                      \
    struct fixture##_##name : fixture {                                                            \
        void body();                                                                               \
    };                                                                                             \
    static const ::wavoro::check::Registrar fixture##_##name##_registrar(#fixture "." #name, [] {  \
        fixture##_##name test;                                                                     \
        const int before = ::wavoro::check::failures();                                            \
        test.SetUp();                                                                              \
        if (::wavoro::check::failures() == before) {                                               \
            test.body();                                                                           \
        }                                                                                          \
        test.TearDown();                                                                           \
    });                                                                                            \
    void fixture##_##name::body()

namespace wavoro::check {
// Base of fixtures, as in GoogleTest.
struct Fixture {
    // Fixtures override SetUp and TearDown; the defaults do nothing.
    virtual ~Fixture() = default;
    virtual void SetUp() {}
    virtual void TearDown() {}
};
} // namespace wavoro::check
