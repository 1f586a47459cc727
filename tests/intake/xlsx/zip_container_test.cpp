// The archive layer: directory limits, truncations, entry reads and names,
// on archives built byte by byte.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "archive_builders.hpp"
#include "intake/loaded_table.hpp"
#include "intake/zip_container.hpp"

namespace tallyrise {
namespace {

using test::BuiltZip;
using test::put16;
using test::put32;
using test::ZipEntryFields;
using test::ZipWriter;

// Each test assembles an archive in memory, in some cases overwrites chosen header fields, and
// compares the content or error text that comes back with a literal. errorOf turns a thrown
// FileReadError into its message; openError uses it for opening alone, readError for opening
// followed by one read. An exception of another type is not caught there and fails the test. The
// builder also reports where the directory, the end record and the local headers lie, so a test
// can patch one exact field.
std::string errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const FileReadError& error) {
        return error.what();
    }
    // Serves as the expected value where input must be accepted, so the last allowed size and the
    // first refused one are compared in the same way.
    return "(no error)";
}

std::string openError(const std::string& bytes) {
    return errorOf([&] { openZipContainer(bytes); });
}

// Opening and reading share one guarded call, so a message from either step comes back and the
// caller cannot tell which step refused. A missing entry gives "(no error)", because readEntry
// reports it with nullopt and does not throw.
std::string readError(const std::string& bytes, const std::string& name) {
    return errorOf([&] {
        ZipContainer zip = openZipContainer(bytes);
        readEntry(zip, name);
    });
}

TEST(ZipOpen, RefusesWhatIsNotAnArchive) {
    // An encrypted office document is a compound file, not a ZIP archive.
    const std::string compoundFile = std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(600, '\0');
    // A ZIP end record takes at least 22 bytes, so the 21-byte string is the longest input too
    // short to hold one. The compound file is long enough and fails for want of the record itself.
    for (const std::string& bytes : {std::string(), std::string("PK"), compoundFile, std::string(21, 'P')})
        EXPECT_EQ(openError(bytes), "This XLSX file is not a valid ZIP-based workbook.");
}

TEST(ZipOpen, FindsTheEndRecordBehindTheLongestComment) {
    const ZipWriter writer = ZipWriter().stored("a.txt", "hello");
    // 65,535 is the most the record's 16-bit comment length can state. With the 22 fixed bytes,
    // the record then starts 65,557 bytes before the end, the farthest back a search must reach.
    const std::string longest = writer.build(std::string(65'535, 'c')).bytes;
    ZipContainer zip = openZipContainer(longest);
    EXPECT_EQ(readEntry(zip, "a.txt"), "hello");
    // One byte more and the record lies outside the searched tail.
    EXPECT_EQ(openError(longest + "x"), "This XLSX file is not a valid ZIP-based workbook.");
}

TEST(ZipOpen, CapsTheNumberOfEntries) {
    ZipWriter many;
    for (int i = 0; i < 4096; ++i) many.stored("e" + std::to_string(i), "");
    EXPECT_EQ(openZipContainer(many.build().bytes).entries.size(), 4096u);
    // The writer keeps its entries after a build, so the next build holds 4097, one past the last
    // accepted count.
    many.stored("one-more", "");
    EXPECT_EQ(openError(many.build().bytes), "This XLSX workbook contains too many archive entries.");
    // Refused before any header is looked at.
    EXPECT_EQ(openError(ZipWriter().build({}, 4097).bytes), "This XLSX workbook contains too many archive entries.");
}

TEST(ZipOpen, ChecksDeclaredSizesOfEveryEntry) {
    // Adds entries without data that merely declare a size. Opening can therefore only judge the
    // declaration, and the tests need no large buffers.
    const auto withDeclared = [](std::initializer_list<std::uint32_t> sizes) {
        ZipWriter writer;
        writer.stored("xl/workbook.xml", "<workbook/>");
        int i = 0;
        for (const std::uint32_t size : sizes)
            writer.entry({"xl/media/image" + std::to_string(++i) + ".png", "", 8, 0, size});
        return writer.build().bytes;
    };
    // 33,554,432 bytes is 32 MiB, the largest size one entry may declare; the next line goes one
    // byte over.
    EXPECT_EQ(openError(withDeclared({33'554'432})), "(no error)");
    EXPECT_EQ(openError(withDeclared({33'554'433})), "An XLSX archive entry expands beyond the safe limit.");
    // The total counts every entry, the small workbook part included: 33,554,432 + 33,554,421 + 11
    // = 67,108,864, exactly 64 MiB. The next line declares one byte more, and the message changes
    // from the entry limit to the workbook limit.
    EXPECT_EQ(openError(withDeclared({33'554'432, 33'554'421})), "(no error)");  // with the workbook's 11
    EXPECT_EQ(openError(withDeclared({33'554'432, 33'554'422})), "This XLSX workbook expands beyond the safe limit.");
}

TEST(ZipOpen, ReportsEachKindOfDamageInTheDirectory) {
    const BuiltZip good = ZipWriter().stored("a.txt", "hello").stored("b.txt", "world").build();
    struct Case {
        const char* what;
        // Changes a fresh copy of the good archive. Offsets taken from the original still fit,
        // because the copy has the same layout.
        std::function<void(std::string&)> damage;
        const char* message;
    };
    // Offset 16 of the end record holds the directory's position; offsets 28 and 32 of a directory
    // header hold the lengths of the name and the comment. Each patched value reaches far beyond
    // this tiny archive.
    const Case cases[] = {
        {"directory offset past the end", [&](std::string& b) { put32(b, good.endRecord + 16, 1'000'000); },
         "The XLSX archive is truncated."},
        {"wrong header signature", [&](std::string& b) { b[good.directory] = 'X'; },
         "The XLSX archive directory is damaged."},
        {"name runs past the end", [&](std::string& b) { put16(b, good.directory + 28, 60'000); },
         "The XLSX archive directory is truncated."},
        {"comment runs past the end", [&](std::string& b) { put16(b, good.directory + 32, 60'000); },
         "The XLSX archive directory is truncated."},
    };
    for (const Case& c : cases) {
        std::string bytes = good.bytes;
        c.damage(bytes);
        EXPECT_EQ(openError(bytes), c.message) << c.what;
    }
}

TEST(ZipOpen, StopsWhenAHeaderDoesNotFitBeforeTheEnd) {
    // The directory offset points into the end record's comment, four bytes
    // from the end: the signature fits there, the fixed header does not.
    BuiltZip zip = ZipWriter().stored("a.txt", "hello").build("PK\x01\x02");
    put32(zip.bytes, zip.endRecord + 16, static_cast<std::uint32_t>(zip.bytes.size() - 4));
    // "Truncated" and not "damaged" shows that the length check for the whole fixed header decides
    // here, not the signature.
    EXPECT_EQ(openError(zip.bytes), "The XLSX archive is truncated.");
}

TEST(ZipRead, ReturnsStoredAndDeflatedContent) {
    std::string binary;
    // Covers every byte value, zero included, so content handled as a zero-terminated string or
    // converted as text would not compare equal.
    for (int i = 0; i < 256; ++i) binary += static_cast<char>(i);
    const std::string text(10'000, 'x');
    const std::string bytes = ZipWriter().stored("bin", binary).deflated("text", text).build().bytes;
    ZipContainer zip = openZipContainer(bytes);
    EXPECT_EQ(readEntry(zip, "bin"), binary);
    EXPECT_EQ(readEntry(zip, "text"), text);
    // An absent entry is a normal answer for readEntry, while readRequiredEntry turns the same
    // absence into an error that names the part.
    EXPECT_EQ(readEntry(zip, "missing"), std::nullopt);
    EXPECT_EQ(errorOf([&] { readRequiredEntry(zip, "xl/workbook.xml"); }),
              "The XLSX file is missing xl/workbook.xml.");
}

TEST(ZipRead, ReportsEachKindOfDamageInAnEntry) {
    struct Case {
        const char* what;
        // The values are, in order, name, raw data, compression method, flags and declared
        // uncompressed size. Flag 1 marks an encrypted entry.
        ZipEntryFields entry;
        std::function<void(BuiltZip&)> damage;
        const char* message;
    };
    const std::string deflated = test::zlibDeflate("payload");
    // For cases whose fault already lies in the entry's own fields or data, so the built archive
    // needs no patch.
    const auto none = [](BuiltZip&) {};
    const Case cases[] = {
        {"encrypted", {"e", "xxxx", 0, 1, 4}, none, "Password-protected XLSX files are not supported."},
        {"method 12", {"e", "xxxx", 12, 0, 4}, none, "This XLSX file uses an unsupported ZIP compression method."},
        {"method 14", {"e", "xxxx", 14, 0, 4}, none, "This XLSX file uses an unsupported ZIP compression method."},
        {"local signature", {"e", "xxxx", 0, 0, 4}, [](BuiltZip& z) { z.bytes[z.localHeaders[0] + 1] = 'Q'; },
         "The XLSX archive contains a damaged file entry."},
        {"local header offset past the end", {"e", "xxxx", 0, 0, 4},
         [](BuiltZip& z) { put32(z.bytes, z.directory + 42, 5'000'000); }, "The XLSX archive is truncated."},
        {"data past the end", {"e", "xxxx", 0, 0, 4},
         [](BuiltZip& z) { put32(z.bytes, z.directory + 20, 5'000'000); }, "The XLSX archive entry is truncated."},
        {"local extra field past the end", {"e", "xxxx", 0, 0, 4},
         [](BuiltZip& z) { put16(z.bytes, z.localHeaders[0] + 28, 65'000); }, "The XLSX archive entry is truncated."},
        {"incomplete code-length code", {"e", std::string("\x05\xE0\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 11), 8, 0, 4}, none,
         "The XLSX file contains a damaged part."},
    };
    for (const Case& c : cases) {
        // Built anew for each case, since the damage changes the bytes in place. The single entry
        // makes localHeaders[0] and the start of the directory the right places to patch.
        BuiltZip zip = ZipWriter().entry(c.entry).build();
        c.damage(zip);
        EXPECT_EQ(readError(zip.bytes, "e"), c.message) << c.what;
    }
}

TEST(ZipRead, CutDeflateStreamYieldsWhatItDecoded) {
    const std::string text = "The quick brown fox jumps over the lazy dog. " + std::string(2000, 'z');
    std::string deflated = test::zlibDeflate(text, 9);
    deflated.resize(deflated.size() / 2);
    // The declared size of 0 is wrong on purpose: the read must return what the stream yields, not
    // what the directory promises.
    const std::string bytes = ZipWriter().entry({"e", deflated, 8, 0, 0}).build().bytes;
    ZipContainer zip = openZipContainer(bytes);
    const std::optional<std::string> content = readEntry(zip, "e");
    ASSERT_TRUE(content);
    EXPECT_FALSE(content->empty());
    // Compares only as many characters as were decoded, so the test demands a correct beginning of
    // the text without fixing how far decoding gets.
    EXPECT_EQ(text.compare(0, content->size(), *content), 0);
}

TEST(ZipRead, BombIsStoppedWhateverItDeclares) {
    const std::string bomb = test::zlibDeflate(std::string(33'554'433, '\0'), 9);
    // Declaring 1000 bytes gets the entry past the check at opening. The stream really inflates to
    // 33,554,433 bytes, one over the limit, so the read has to count its own output.
    const std::string bytes = ZipWriter().entry({"xl/worksheets/sheet1.xml", bomb, 8, 0, 1000}).build().bytes;
    EXPECT_EQ(readError(bytes, "xl/worksheets/sheet1.xml"), "An XLSX archive entry expands beyond the safe limit.");
}

TEST(ZipRead, CapsTheBytesReturnedByOneContainer) {
    // 30,000,000 bytes stays below the limit for one entry, so only a total over several reads can
    // refuse one of these parts.
    const std::string part = test::zlibDeflate(std::string(30'000'000, 'a'), 9);
    const std::string bytes = ZipWriter()
                                  .entry({"a", part, 8, 0, 10})
                                  .entry({"b", part, 8, 0, 10})
                                  .entry({"c", part, 8, 0, 10})
                                  .build()
                                  .bytes;
    // All three reads must use this one container, because it carries the running total:
    // 60,000,000 bytes after two reads are accepted, 90,000,000 are not.
    ZipContainer zip = openZipContainer(bytes);
    EXPECT_EQ(readEntry(zip, "a")->size(), 30'000'000u);
    EXPECT_EQ(readEntry(zip, "b")->size(), 30'000'000u);
    EXPECT_EQ(errorOf([&] { readEntry(zip, "c"); }), "This XLSX file is too large to open safely.");
}

TEST(ZipNames, AreNormalisedOnce) {
    // Empty and "." segments vanish, and ".." removes the segment before it or nothing at the top.
    // So "../../xl/workbook.xml" keeps both its real segments, and "xl/worksheets/sheet1.xml/.."
    // loses its last name. A backslash is an ordinary character, and case is kept.
    const std::pair<const char*, const char*> cases[] = {
        {"xl/workbook.xml", "xl/workbook.xml"},
        {"/xl/workbook.xml", "xl/workbook.xml"},
        {"//xl//workbook.xml", "xl/workbook.xml"},
        {"xl/./workbook.xml", "xl/workbook.xml"},
        {"xl/worksheets/../workbook.xml", "xl/workbook.xml"},
        {"../../xl/workbook.xml", "xl/workbook.xml"},
        {"xl/worksheets/sheet1.xml/..", "xl/worksheets"},
        {"xl\\workbook.xml", "xl\\workbook.xml"},
        {"XL/Workbook.xml", "XL/Workbook.xml"},
        {"", ""},
        {"./", ""},
    };
    for (const auto& [path, normalised] : cases) EXPECT_EQ(normaliseEntryPath(path), normalised) << path;

    // The archive itself holds the untidy name here, and the lookup uses the tidy one, so stored
    // names must go through the same rule.
    for (const char* stored : {"/xl/workbook.xml", "xl//workbook.xml", "xl/./workbook.xml", "xl/worksheets/../workbook.xml"}) {
        const std::string bytes = ZipWriter().stored(stored, "<workbook/>").build().bytes;
        ZipContainer zip = openZipContainer(bytes);
        EXPECT_EQ(readEntry(zip, "xl/workbook.xml"), "<workbook/>") << stored;
        EXPECT_EQ(readEntry(zip, "XL/workbook.xml"), std::nullopt) << stored;
    }
    // Malformed UTF-8 in a name becomes U+FFFD; a later duplicate wins.
    const std::string bytes = ZipWriter().stored("a\xFF.xml", "first").stored("a\xFF.xml", "second").build().bytes;
    ZipContainer zip = openZipContainer(bytes);
    EXPECT_EQ(readEntry(zip, "a\xEF\xBF\xBD.xml"), "second");
}

}  // namespace
}  // namespace tallyrise
