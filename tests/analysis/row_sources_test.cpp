// The payment pass fed by the loaded table and straight by the file's scan
// makes the same report, errors and data check included: on every fixture
// and corpus file, and on the shapes of text where the scan differs most
// from the table (assembled cells, blank records, rows too many).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "analysis/mrr_engine.hpp"
#include "reports_both_ways.hpp"

namespace tallyrise {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kThroughValues = {"", kThroughLastCompleteMonth, kThroughBeforeFarDates};

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether the outcome is a report rather than an error.
bool reported(const testing::ReportOutcome& outcome) { return outcome.index() == 0; }

TEST(RowSources, EveryFixtureAndCorpusFileReportsAlikeBothWays) {
    std::size_t compared = 0;
    std::size_t reports = 0;
    for (const fs::path& root : {fs::path(TALLYRISE_FIXTURES), fs::path(TALLYRISE_FUZZ_CORPORA)}) {
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            const std::string bytes = bytesOf(entry.path());
            const std::string name = entry.path().filename().string();
            if (!readsAsDelimitedText(bytes, name, kUserFileMaxBytes)) continue;
            for (const std::string& through : kThroughValues) {
                const auto [whole, scanned] = testing::reportsBothWays(bytes, name, through);
                EXPECT_TRUE(whole == scanned) << entry.path() << " through '" << through << "'";
                ++compared;
                reports += reported(whole);
            }
        }
    }
    // The fixtures hold a few hundred delimited files, most of them reports.
    EXPECT_GT(compared, 300u);
    EXPECT_GT(reports, 100u);
}

TEST(RowSources, TextShapesReportAlikeBothWays) {
    const std::vector<std::string> texts = {
        // Blank records before the header and between rows keep their row numbers.
        "\n ,\ncustomer,date,amount\n\na,2024-01-05,10\n , ,\nb,2024-13-01,5\nc,,5\n",
        // Quoted cells with doubled quotes are assembled, and must last as
        // customer keys and status values after their row is gone.
        "customer,date,amount,status\n\"a \"\"x\"\"\",2024-01-05,10,\"pa\"\"id\"\n"
        "\"a \"\"x\"\"\",2024-02-05,10,\"pa\"\"id\"\n\"b\"\"\",2024-02-05,\"1,5\",paid\n",
        // Carriage returns, a title line above the header, a column asked for twice.
        "Payments export\r\n\r\nEmail,Created,Amount,Interval\r\nx@y.z,03/04/2024,9.00,month\r\n,04/05/2024,9,yearly\r\n",
        // Quoted line feeds, delimiters and doubled quotes after the columns
        // read, which the scan skips to the record's end.
        "customer,date,amount,note,plan\na,2024-01-05,10,\"one\ntwo \"\"q\"\", x\",\"P1M\"\n"
        "b,05/02/2024,5,\"\"\"\",\"\nyear\"\nc,2024-03-05,7,x\"y\nz\",P1Y\n",
        // Cells past the header's width only make their row not blank.
        "customer,date,amount\n,,,,extra\na,2024-01-01,3,more\n",
        // Nothing counts: the data check still agrees.
        "customer,date,amount\na,2024-01-01,0\nb,bad,4\n",
    };
    for (const std::string& text : texts) {
        const auto [whole, scanned] = testing::reportsBothWays(text, "shapes.csv");
        EXPECT_TRUE(whole == scanned) << text;
    }
}

TEST(RowSources, RowsPastTheLimitGiveTheTablesErrorBothWays) {
    std::string text = "customer,date,amount\n";
    for (int r = 0; r < 200'001; ++r) text += "c" + std::to_string(r % 97) + ",2024-01-01,5\n";
    const auto [whole, scanned] = testing::reportsBothWays(text, "many.csv");
    ASSERT_FALSE(reported(whole));
    EXPECT_TRUE(whole == scanned);
}

}  // namespace
}  // namespace tallyrise
