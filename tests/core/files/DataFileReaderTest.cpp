/*
 * Tests the line reader, the size and encoding checks, and the text writer. What() reads one real,
 * one pair, one byte and one text line in that order and returns either the DataFileError message
 * or an empty string when all four reads succeed. The cases compare whole messages, so each one
 * checks both the fault and the line number it names. The last test writes one line of each kind
 * and checks the exact bytes.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "files/DataFileBytes.h"
#include "files/DataFileReader.h"
#include "files/DataFileText.h"

namespace {

// A small table of lines: a real, a pair, a season, a text.
struct Sample {
    double A = 0, B = 0, C = 0;
    unsigned char Season = 0;
    std::string Name;
};

// The Sample is thrown away. Only the outcome matters, so the first failing read decides the
// result and stops the later reads.
std::string What(const std::string& text) {
    Sample s;
    try {
        DataFileReader in(DataFileTextOf(text));
        in.Real(s.A);
        in.Pair(s.B, s.C);
        in.Byte(s.Season);
        in.Text(s.Name);
    } catch (const DataFileError& e) {
        return e.what();
    }
    return "";
}

std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int k = 0; k < times; ++k) out += piece;
    return out;
}

}  // namespace

TEST(DataFileReader, ErrorsNameTheLine) {
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"1\n2 3\n0\nИмя\n", ""},
        {"1\n2,5 3\n0\nИмя\n", "Файл не прочитан: в строке 2 \"2,5\" не является числом."},
        {"1\r\n2\r\n\r\n3 x\r\nx\r\n", "Файл не прочитан: в строке 5 \"x\" не является числом."},
        {"1\r2 3\r1.0\rИмя\r", "Файл не прочитан: в строке 3 \"1.0\" не является числом."},
        {"1\n2 3\n0\n", "Файл не прочитан: он обрывается, строки 4 в нем нет."},
        {"1\n2\n", "Файл не прочитан: он обрывается, строки 3 в нем нет."},
        {"1\n2 3\n   \n  ", "Файл не прочитан: он обрывается, строки 4 в нем нет."},
        {"1\n2 3\n0\nИм", ""},  // the last line may end without a line end
        {"1\n2 3\n0", "Файл не прочитан: он обрывается, строка 3 не закончена."},
        {"1\n2 3", "Файл не прочитан: он обрывается, строка 2 не закончена."},
        {"", "Файл не прочитан: он обрывается, строки 1 в нем нет."},
    };
    for (const auto& c : cases) EXPECT_EQ(What(c.text), c.message) << c.text;
}

// The token is 30 one-byte and 20 two-byte characters. The quote keeps 40 characters (30 "x" and
// 10 "Ж") plus an ellipsis, so no character is split.
TEST(DataFileReader, LongBadTokenIsQuotedShort) {
    // Cut after 40 characters, not bytes.
    const std::string token = std::string(30, 'x') + Repeat("Ж", 20);
    const std::string message = What("1\n" + token + " 3\n0\nИмя\n");
    EXPECT_EQ(message, "Файл не прочитан: в строке 2 \"" + std::string(30, 'x') + "ЖЖЖЖЖЖЖЖЖЖ…\" не является числом.");
    // A megabyte without a blank.
    const std::string big = What(std::string(1'000'000, '7') + "x\n");
    EXPECT_EQ(big, "Файл не прочитан: в строке 1 \"" + std::string(40, '7') + "…\" не является числом.");
}

TEST(DataFileBytes, SizeMarkAndEncoding) {
    // A byte-order mark is skipped.
    EXPECT_EQ(What("\xEF\xBB\xBF" "1\n2 3\n0\nИмя\n"), "");
    // Text in another encoding is refused and the line named.
    EXPECT_EQ(What("1\n2 3\n0\n\xD2\xE5\xF1\xF2\n"),
              "Файл не прочитан: строка 4 не в кодировке UTF-8 (возможно, файл записан в другой кодировке, например "
              "Windows-1251).");
    // A file larger than the format ever needs is refused before anything is read.
    std::string large = "1\n2 3\n0\nИмя\n";
    // Trailing blanks after the last line do not disturb the reads. So a file padded to exactly
    // kMaxDataFileBytes reads, and one byte more is refused by size alone.
    large.resize(kMaxDataFileBytes, ' ');
    EXPECT_EQ(What(large), "");
    large += ' ';
    EXPECT_EQ(What(large), "Файл не прочитан: он больше 1 МБ, а файл исходных данных занимает несколько килобайт.");
}

// Each real takes 24 characters, with 16 fraction digits and a three-digit exponent. Only a
// non-negative value at the start of a line gets a leading blank; later values are separated by
// one blank. Text keeps its outer blanks, but each "\n" and "\r" becomes a blank. LastLine puts
// both arrays on one line with no line end after it.
TEST(DataFileText, LinesOfEachKind) {
    DataFileText text;
    text.Pair(9, -2);
    text.Pair(-2, 9);
    text.Byte(1);
    text.Text("  a b ");
    text.Text("Стан\nция\r!");
    text.Header("#Заголовок");
    const std::array<double, 2> column{-1, 2};
    text.LastLine(column, column);
    EXPECT_EQ(text.Contents(),
              " 9.0000000000000000E+000 -2.0000000000000000E+000\n"
              "-2.0000000000000000E+000 9.0000000000000000E+000\n"
              "1\n"
              "  a b \n"
              "Стан ция !\n"
              "#Заголовок\n"
              "-1.0000000000000000E+000 2.0000000000000000E+000 -1.0000000000000000E+000 2.0000000000000000E+000");
}
