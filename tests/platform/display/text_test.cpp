/*
 * Measures, wraps and draws text, and compares the result with expected lines, caret indices or
 * screenshots. The wrapping tests take their limits from the width of sample strings in the same
 * font, so they hold no pixel counts. The drawing tests put text on the stage and look at where
 * its ink lies and how it changes. The last test boots with its own resource directory to see what
 * happens to fonts that cannot be loaded.
 */
#include "drawing_test.hpp"

#include "platform/display/text.hpp"
#include "platform/host/window.hpp"

namespace platform::test {
namespace {

using Text = DrawingTest;

TEST_F(Text, WrapsBetweenWordsAndSplitsOnlyWhatCannotFit) {
    const Font font("game/content/fonts/Courier Prime.otf", 10);
    // The limit is seven characters of a fixed-width font. "one two" fills it exactly and the
    // blank at the break is dropped, while blanks that begin a line stay. A hyphen remains on the
    // line it ends, and a single long word is cut by characters, not bytes.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{{"", {""}},
                                                                              {"one two three", {"one two", "three"}},
                                                                              {"a\r\n\n  b", {"a", "", "  b"}},
                                                                              {"walkie-talkie", {"walkie-", "talkie"}},
                                                                              {"ääääääääää", {"äääääää", "äää"}}};
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(font.wrap(text, font.width("1234567")), lines) << text;
    // Even a width too small for one letter must use up a character per line, or wrapping would
    // never end.
    EXPECT_EQ(font.wrap("ab", 0.1).size(), 2);
}

TEST_F(Text, EvenLinesLeaveNoLoneWordThatCouldHaveCompany) {
    const Font font("game/content/fonts/Courier Prime.otf", 10);
    // At 19 characters, filling each line would give "one two three four" and a lone "five", so
    // "four" moves down. "unextraordinarily so" has 20 characters and no other break, so "so" has
    // to stand alone.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"one two", {"one two"}},
        {"one two three four five", {"one two three", "four five"}},
        {"a b c\none two three four five", {"a b c", "one two three", "four five"}},
        {"unextraordinarily so", {"unextraordinarily", "so"}},
    };
    for (const auto& [text, lines] : cases) {
        // Evening out may move words but must not need more lines than plain wrapping.
        EXPECT_EQ(font.wrap(text, font.width("1234567890123456789")).size(), lines.size()) << text;
        EXPECT_EQ(font.wrapEvenly(text, font.width("1234567890123456789")), lines) << text;
    }
}

TEST_F(Text, CaretsStandBetweenWholeCharactersAndHalfOnesAreUnseen) {
    const Font font("", 20);
    EXPECT_EQ(font.indexAt("aöb", -5), 0);
    // Indices count bytes: "aö" takes three, and a point just left of its end is nearer to that
    // end than to the start of "ö".
    EXPECT_EQ(font.indexAt("aöb", font.width("aö") - 1), 3);
    EXPECT_EQ(font.indexAt("aöb", 500), 4);

    const auto label = display::newText({.text = "T", .x = 100, .y = 100});
    const Bitmap whole = display::screenshot();
    // The first byte of a two-byte UTF-8 character draws nothing until its second byte follows.
    label->setText("T\xC3");
    EXPECT_TRUE(display::screenshot() == whole);
    label->setText("T\xC3\xBC");
    EXPECT_FALSE(display::screenshot() == whole);
}

TEST_F(Text, IsAlignedInItsBoxAndCutOffBelowIt) {
    const double width = Font("", 20).width("HH");
    // The box is centred on 200, 100 and spans x 100 to 300 and y 80 to 120, too little for three
    // lines of size 20.
    for (const auto& [align, left] : {std::pair{"left", 100.0}, {"center", 200 - width / 2}, {"right", 300 - width}}) {
        const auto label = display::newText({"HH\nHH\nHH", 200, 100, 200, 40, "", 20, textAlignNamed(align)});
        const Bounds ink = inkBounds(display::screenshot()).value();
        EXPECT_NEAR(ink.xMin, left, 3) << align;
        EXPECT_NEAR(ink.yMin, 85, 3);
        EXPECT_NEAR(ink.yMax, 124, 3);
        // Otherwise this label's ink would count in the next alignment's screenshot.
        label->removeSelf();
    }
}

TEST_F(Text, StaysSharpWhenTheWindowGrows) {
    display::newText({.text = "I", .x = 20, .y = 20, .fontSize = 30})->fill = red;
    Window::get().setPixels({1920, 1280});
    const Bitmap screen = display::screenshot();
    int solid = 0;
    int partial = 0;
    // With four pixels to a unit, y 20 becomes row 80, which crosses the stem of the letter. A
    // stem drawn afresh has at most one blended pixel on each side, whereas an enlarged picture
    // would blur over more.
    for (int x = 0; x < 160; ++x) {
        const double ink = screen.at(x, 80).red;
        solid += ink == 1;
        partial += ink > 0 && ink < 1;
    }
    EXPECT_GE(solid, 8);
    EXPECT_LE(partial, 2);
}

TEST_F(Text, EmbossingShadowsLightLetters) {
    box({100, 100}, {960, 640}, white);
    display::newText({.text = "H", .x = 100, .y = 100, .fontSize = 30});
    // White on white leaves no trace, so ink in the second screenshot can only come from the
    // embossing.
    EXPECT_FALSE(inkBounds(display::screenshot(), white));
    display::newText({.text = "H", .x = 100, .y = 100, .fontSize = 30, .embossed = true});
    EXPECT_TRUE(inkBounds(display::screenshot(), white));
}

TEST_F(Text, AFontThatCannotBeUsedIsNamedOnceAndReplaced) {
    const TemporaryDirectory resources;
    const std::string whole = files::read({std::string(Font::system)}).value();
    files::writeAt(resources.path / Font::system, whole);
    files::writeAt(resources.path / "cut.otf", whole.substr(0, 2000));
    boot({.resources = resources.path});
    // The cut file is asked for twice, yet two names give two warnings.
    for (const char* name : {"cut.otf", "fonts/missing.ttf", "cut.otf"})
        EXPECT_EQ(Font(name, 12), Font("systemFont", 12));
    EXPECT_EQ(warnings.size(), 2);

    const Font family("Courier Prime", 10);
    // Equal widths for thin and wide letters show that the family name led to the fixed-width
    // font.
    EXPECT_EQ(family.width("iii"), family.width("WWW"));
}

} // namespace
} // namespace platform::test
