/*
 * Supplies the multilingual vocabulary that readPeriodMonths matches interval texts against:
 * period words with a length and the positions they may stand in, words for small counts, and
 * prefixes that belong to the word after them. The period words are written by language, then
 * sorted and checked for duplicates at compile time, because the reader finds them by binary
 * search. Callers get views of constant tables, which they must not free or change. Entries are
 * compared with text that foldHeaderText has already folded, so each must be written in that form:
 * lower case, Latin letters without diacritics, no spaces or hyphens.
 */
#include "analysis/interval_words.hpp"

#include <algorithm>
#include <array>

namespace tallyrise::interval {
namespace {

// Months come first, then days. Calendar units are held in months, so a count multiplies them
// exactly: "2 quarters" is 2 x 3 = 6 and "3 years" is 36, the longest period accepted, while "4
// years" gives 48 and the whole text is read as naming none. Equal periods also come out equal
// however they are worded: "yearly (12 months)" yields 12 twice and so does not conflict.
constexpr Length kMonth{1, 0}, kTwoMonths{2, 0}, kQuarter{3, 0}, kHalfYear{6, 0}, kYear{12, 0}, kTwoYears{24, 0};
// Shorter units are held in days because Findings::add gives 0 to a total under 28 days and rounds
// longer ones to months. One week is 7 days and reads as 0; "4 weeks" is 28 days, 28 / 30.44 =
// 0.92, which rounds to 1; "12 weeks" is 84 days, 2.76, so 3. The half month of 15 days reads as
// 0, like two weeks.
constexpr Length kDay{0, 1}, kWeek{0, 7}, kTwoWeeks{0, 14}, kHalfMonth{0, 15};

// Flags are joined with | in the table. alone needs the whole word to match; afterCount lets it
// follow a number or count word, as in "3 months"; beforeCount takes digits after it, as in "miezi
// 3"; inside lets it be found within a longer word, where the longest match at each place wins. So
// "halbjahr" needs inside as much as "jahres" does: "Halbjahresabo" is consumed as "halbjahr" and
// gives 6, where "jahres" would give 12. wordsByFirstByte masks uses with 15, so a flag above the
// fourth bit would need that index widened.
constexpr std::uint8_t A = alone, C = afterCount, I = inside, B = beforeCount;

// By language; a word two languages share is listed once, under the first.
// "inside" is kept to words no other word hides ("anual" is inside
// "manual", so it must stand alone) and to scripts written without spaces.
constexpr Word kWords[] = {
    // en: Stripe's month/year/week/day, Gumroad's recurrences, App Store durations, plan names.
    {"month", kMonth, A | C}, {"months", kMonth, A | C}, {"monthly", kMonth, A | I}, {"mo", kMonth, A | C},
    {"mos", kMonth, C}, {"mth", kMonth, A | C}, {"mths", kMonth, C}, {"bimonthly", kTwoMonths, A | I},
    {"semimonthly", kHalfMonth, A | I}, {"year", kYear, A | C}, {"years", kYear, A | C}, {"yearly", kYear, A | I},
    {"yr", kYear, A | C}, {"yrs", kYear, C}, {"annual", kYear, A | I}, {"annually", kYear, A}, {"annum", kYear, A},
    {"quarter", kQuarter, A | C}, {"quarters", kQuarter, A | C}, {"quarterly", kQuarter, A | I},
    {"qtr", kQuarter, A | C}, {"semiannual", kHalfYear, A | I}, {"semiannually", kHalfYear, A},
    {"semiyearly", kHalfYear, A | I}, {"biannual", kHalfYear, A | I}, {"biannually", kHalfYear, A},
    {"halfyear", kHalfYear, A | I}, {"halfyearly", kHalfYear, A}, {"semester", kHalfYear, A | C},
    {"biennial", kTwoYears, A | I}, {"biennially", kTwoYears, A}, {"week", kWeek, A | C}, {"weeks", kWeek, A | C},
    {"weekly", kWeek, A | I}, {"wk", kWeek, A | C}, {"wks", kWeek, C}, {"biweekly", kTwoWeeks, A | I},
    {"fortnight", kTwoWeeks, A | C}, {"fortnightly", kTwoWeeks, A}, {"day", kDay, A | C}, {"days", kDay, A | C},
    {"daily", kDay, A},
    // de: also the compounds "Jahresabo", "Monatsplan", "Quartalsabo".
    {"monat", kMonth, A | C}, {"monate", kMonth, A | C}, {"monaten", kMonth, C}, {"monats", kMonth, A | I},
    {"monatlich", kMonth, A | I}, {"jahr", kYear, A | C}, {"jahre", kYear, A | C}, {"jahren", kYear, C},
    {"jahres", kYear, A | I}, {"jahrlich", kYear, A | I}, {"jaehrlich", kYear, A | I}, {"quartal", kQuarter, A | C},
    {"quartale", kQuarter, C}, {"quartals", kQuarter, A | I}, {"quartalsweise", kQuarter, A},
    {"quartalweise", kQuarter, A}, {"vierteljahr", kQuarter, A | C | I}, {"vierteljahrlich", kQuarter, A | I},
    {"halbjahr", kHalfYear, A | I}, {"halbjahrlich", kHalfYear, A | I}, {"zweijahrlich", kTwoYears, A | I},
    {"woche", kWeek, A | C}, {"wochen", kWeek, A | C}, {"wochentlich", kWeek, A | I}, {"tag", kDay, C},
    {"tage", kDay, C}, {"tagen", kDay, C}, {"taglich", kDay, A},
    // fr
    {"mois", kMonth, A | C}, {"mensuel", kMonth, A | I}, {"mensuelle", kMonth, A}, {"mensuels", kMonth, A},
    {"mensuelles", kMonth, A}, {"an", kYear, C}, {"ans", kYear, C}, {"annee", kYear, A | C}, {"annees", kYear, A | C},
    {"annuel", kYear, A | I}, {"annuelle", kYear, A}, {"annuels", kYear, A}, {"annuelles", kYear, A},
    {"trimestre", kQuarter, A | C}, {"trimestres", kQuarter, A | C}, {"trimestriel", kQuarter, A | I},
    {"trimestrielle", kQuarter, A}, {"semestre", kHalfYear, A | C}, {"semestres", kHalfYear, A | C},
    {"semestriel", kHalfYear, A | I}, {"semestrielle", kHalfYear, A}, {"bimestriel", kTwoMonths, A},
    {"bimestrielle", kTwoMonths, A}, {"biennal", kTwoYears, A}, {"biennale", kTwoYears, A},
    {"bisannuel", kTwoYears, A | I}, {"bisannuelle", kTwoYears, A}, {"semaine", kWeek, A | C},
    {"semaines", kWeek, A | C}, {"hebdomadaire", kWeek, A}, {"jour", kDay, C}, {"jours", kDay, C},
    {"quotidien", kDay, A}, {"quotidienne", kDay, A}, {"journalier", kDay, A},
    // es, pt
    {"mes", kMonth, A | C}, {"meses", kMonth, A | C}, {"mensual", kMonth, A | I}, {"mensuales", kMonth, A},
    {"mensualidad", kMonth, A}, {"mensal", kMonth, A | I}, {"mensais", kMonth, A}, {"mensalidade", kMonth, A},
    {"ano", kYear, A | C}, {"anos", kYear, A | C}, {"anual", kYear, A}, {"anuales", kYear, A}, {"anuais", kYear, A},
    {"anualidad", kYear, A}, {"trimestral", kQuarter, A | I}, {"trimestrales", kQuarter, A},
    {"trimestrais", kQuarter, A}, {"semestral", kHalfYear, A | I}, {"semestrales", kHalfYear, A},
    {"semestrais", kHalfYear, A}, {"bimestral", kTwoMonths, A}, {"bimestrales", kTwoMonths, A},
    {"bimestrais", kTwoMonths, A}, {"bienal", kTwoYears, A}, {"semana", kWeek, A | C}, {"semanas", kWeek, A | C},
    {"semanal", kWeek, A}, {"semanales", kWeek, A}, {"semanais", kWeek, A}, {"dia", kDay, C}, {"dias", kDay, C},
    {"diario", kDay, A}, {"diaria", kDay, A},
    // it
    {"mese", kMonth, A | C}, {"mesi", kMonth, A | C}, {"mensile", kMonth, A | I}, {"mensili", kMonth, A},
    {"anno", kYear, A | C}, {"anni", kYear, A | C}, {"annuale", kYear, A | I}, {"annuali", kYear, A},
    {"trimestrale", kQuarter, A | I}, {"trimestrali", kQuarter, A}, {"semestrale", kHalfYear, A | I},
    {"semestrali", kHalfYear, A}, {"bimestrale", kTwoMonths, A}, {"settimana", kWeek, A | C},
    {"settimane", kWeek, A | C}, {"settimanale", kWeek, A}, {"giorno", kDay, C}, {"giorni", kDay, C},
    {"giornaliero", kDay, A}, {"quotidiano", kDay, A},
    // nl
    {"maand", kMonth, A | C | I}, {"maanden", kMonth, A | C}, {"maandelijks", kMonth, A | I},
    {"jaar", kYear, A | C | I}, {"jaren", kYear, A | C}, {"jaarlijks", kYear, A | I}, {"kwartaal", kQuarter, A | C | I},
    {"kwartalen", kQuarter, C}, {"driemaandelijks", kQuarter, A | I}, {"halfjaar", kHalfYear, A | I},
    {"halfjaarlijks", kHalfYear, A | I}, {"tweejaarlijks", kTwoYears, A | I}, {"weken", kWeek, A | C},
    {"wekelijks", kWeek, A}, {"dag", kDay, C}, {"dagen", kDay, C}, {"dagelijks", kDay, A},
    // tr: "3 aylık" is every three months.
    {"ay", kMonth, C}, {"aylik", kMonth, A | C}, {"yil", kYear, A | C}, {"yillik", kYear, A | C},
    {"ceyrek", kQuarter, A}, {"ceyreklik", kQuarter, A}, {"hafta", kWeek, A | C}, {"haftalik", kWeek, A | C},
    {"gun", kDay, C}, {"gunluk", kDay, A | C},
    // id
    {"bulan", kMonth, A | C}, {"bulanan", kMonth, A}, {"tahun", kYear, A | C}, {"tahunan", kYear, A},
    {"triwulan", kQuarter, A | C}, {"triwulanan", kQuarter, A}, {"kuartal", kQuarter, A | C},
    {"kuartalan", kQuarter, A}, {"semesteran", kHalfYear, A}, {"minggu", kWeek, A | C}, {"mingguan", kWeek, A},
    {"hari", kDay, C}, {"harian", kDay, A},
    // sw: the count follows the unit ("miezi 3"); "kila mwezi" is every month.
    {"mwezi", kMonth, A | C | B}, {"miezi", kMonth, A | C | B}, {"mwaka", kYear, A | C | B},
    {"miaka", kYear, A | C | B}, {"robomwaka", kQuarter, A}, {"nusumwaka", kHalfYear, A}, {"wiki", kWeek, A | C | B},
    {"siku", kDay, A | C | B},
    // vi: "hàng tháng" is monthly, "nửa năm" half a year.
    {"thang", kMonth, A | C}, {"nam", kYear, A | C}, {"quy", kQuarter, A | C}, {"nuanam", kHalfYear, A},
    {"tuan", kWeek, A | C}, {"ngay", kDay, A | C},
    // ru: "ежемесячно", "годовой", "ежеквартальный", "полугодовой" by their stems.
    {"месяц", kMonth, A | C | I}, {"месяца", kMonth, A | C}, {"месяцев", kMonth, A | C}, {"месяч", kMonth, I},
    {"год", kYear, A | C}, {"года", kYear, A | C}, {"лет", kYear, C}, {"годов", kYear, I}, {"ежегодн", kYear, I},
    {"квартал", kQuarter, A | C | I}, {"полгода", kHalfYear, A | I}, {"полугод", kHalfYear, I},
    {"неделя", kWeek, A | C}, {"неделю", kWeek, A | C}, {"недели", kWeek, A | C}, {"недель", kWeek, A | C},
    {"недел", kWeek, I}, {"день", kDay, A | C}, {"дня", kDay, C}, {"дней", kDay, C}, {"ежедневн", kDay, I},
    // ar: with the article and endings ("الشهري", "سنوية") by their stems.
    {"شهر", kMonth, A | C | I}, {"أشهر", kMonth, A | C}, {"شهور", kMonth, C}, {"شهرين", kTwoMonths, A | I},
    {"سنة", kYear, A | C | I}, {"سنوات", kYear, C}, {"سنوي", kYear, A | I}, {"سنتين", kTwoYears, A | I},
    {"ربعسنوي", kQuarter, A | I}, {"نصفسنوي", kHalfYear, A | I}, {"أسبوع", kWeek, A | C | I},
    {"أسابيع", kWeek, C}, {"يوم", kDay, A | C | I}, {"أيام", kDay, C},
    // ur
    {"ماہ", kMonth, A | C | I}, {"مہینہ", kMonth, A | C}, {"مہینے", kMonth, A | C}, {"سال", kYear, A | C | I},
    {"سہماہی", kQuarter, A | I}, {"ششماہی", kHalfYear, A | I}, {"ہفتہ", kWeek, A | C | I}, {"ہفتے", kWeek, C},
    {"روزانہ", kDay, A}, {"دن", kDay, C},
    // hi
    {"मासिक", kMonth, A | I}, {"महीना", kMonth, A | C}, {"महीने", kMonth, A | C}, {"माह", kMonth, A | C | I},
    {"त्रैमासिक", kQuarter, A | I}, {"तिमाही", kQuarter, A | I}, {"अर्धवार्षिक", kHalfYear, A | I},
    {"छमाही", kHalfYear, A | I}, {"वार्षिक", kYear, A | I}, {"साल", kYear, A | C}, {"वर्ष", kYear, A | C | I},
    {"सालाना", kYear, A}, {"साप्ताहिक", kWeek, A | I}, {"सप्ताह", kWeek, A | C}, {"हफ्ते", kWeek, C},
    {"दैनिक", kDay, A}, {"दिन", kDay, C},
    // bn
    {"মাসিক", kMonth, A | I}, {"মাস", kMonth, A | C | I}, {"ত্রৈমাসিক", kQuarter, A | I},
    {"ষাণ্মাসিক", kHalfYear, A | I}, {"অর্ধবার্ষিক", kHalfYear, A | I}, {"বার্ষিক", kYear, A | I},
    {"বছর", kYear, A | C | I}, {"সাপ্তাহিক", kWeek, A | I}, {"সপ্তাহ", kWeek, A | C}, {"দৈনিক", kDay, A},
    {"দিন", kDay, C},
    // ja, zh: "月額", "年払い", "包年", "3ヶ月", "三个月"; 日 and 天 only after a count ("日本" is no day).
    {"月", kMonth, A | C | I}, {"年", kYear, A | C | I}, {"半年", kHalfYear, A | I}, {"四半期", kQuarter, A | I},
    {"季度", kQuarter, A | I}, {"季", kQuarter, A | I}, {"ヶ月", kMonth, C | I}, {"か月", kMonth, C | I},
    {"カ月", kMonth, C | I}, {"ケ月", kMonth, C | I}, {"箇月", kMonth, C | I}, {"个月", kMonth, C | I},
    {"個月", kMonth, C | I}, {"三个月", kQuarter, A | I}, {"三ヶ月", kQuarter, A | I}, {"三か月", kQuarter, A | I},
    {"六个月", kHalfYear, A | I}, {"六ヶ月", kHalfYear, A | I}, {"六か月", kHalfYear, A | I},
    {"十二个月", kYear, A | I}, {"十二ヶ月", kYear, A | I}, {"两年", kTwoYears, A | I}, {"二年", kTwoYears, A | I},
    {"週", kWeek, A | C | I}, {"周", kWeek, A | C | I}, {"日", kDay, C}, {"日間", kDay, C}, {"天", kDay, C},
    // ko: "월간", "연간", "3개월"; 주 and 일 only after a count.
    {"월", kMonth, A | C | I}, {"개월", kMonth, C | I}, {"년", kYear, A | C | I}, {"연간", kYear, A | I},
    {"분기", kQuarter, A | I}, {"반기", kHalfYear, A | I}, {"반년", kHalfYear, A | I}, {"주", kWeek, C},
    {"주간", kWeek, A | I}, {"일", kDay, C}, {"일간", kDay, A},
};

// lookUp runs std::lower_bound over this table, which needs it ordered by text, while kWords is
// grouped by language. Sorting in a constant expression allows both and lets the assertion below
// inspect the result. The table has static storage, so the Word pointers that the reader keeps in
// its first-byte lists stay valid for the whole run.
constexpr auto kSortedWords = [] {
    // kWords is const and a plain array cannot be returned by value, so a std::array copy is
    // sorted instead.
    auto words = std::to_array(kWords);
    // This must order texts as the comparison in lookUp does. string_view compares bytes as
    // unsigned values, so ASCII words come before Cyrillic, Arabic or CJK ones.
    std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) { return a.text < b.text; });
    return words;
}();
// After sorting, equal texts are neighbours, so comparing adjacent entries finds every duplicate.
// Binary search lands on one entry per text: if "semestre" were listed once as alone and again as
// afterCount, lookUp would miss one of the two uses. Give a shared word all its uses in one entry;
// a second one stops the build.
static_assert(std::adjacent_find(kSortedWords.begin(), kSortedWords.end(),
                                 [](const Word& a, const Word& b) { return a.text == b.text; }) == kSortedWords.end(),
              "each word is listed once");

// countOf compares a whole folded piece with these, so "zwölf" is matched as "zwolf" and "üç" as
// "uc". A count takes effect only when the next piece is a unit that allows afterCount: "trois
// mois" is 3 x 1 = 3, and "every other year" is 2 x 12 = 24 through "other". The first match wins,
// so a word shared by two languages needs one count that suits both.
constexpr CountWord kCountWords[] = {
    {"one", 1},    {"two", 2},     {"three", 3},  {"four", 4},  {"six", 6},   {"twelve", 12}, {"other", 2},
    {"zwei", 2},   {"drei", 3},    {"sechs", 6},  {"zwolf", 12}, {"deux", 2},  {"trois", 3},  {"douze", 12},
    {"dos", 2},    {"tres", 3},    {"seis", 6},   {"doce", 12}, {"due", 2},   {"tre", 3},     {"sei", 6},
    {"dodici", 12}, {"dois", 2},   {"duas", 2},   {"doze", 12}, {"twee", 2},  {"drie", 3},    {"zes", 6},
    {"twaalf", 12}, {"iki", 2},    {"uc", 3},     {"alti", 6},  {"oniki", 12}, {"dua", 2},    {"tiga", 3},
    {"enam", 6},   {"mbili", 2},   {"miwili", 2}, {"tatu", 3},  {"mitatu", 3}, {"sita", 6},   {"hai", 2},
    {"ba", 3},     {"sau", 6},     {"два", 2},    {"две", 2},   {"три", 3},   {"шесть", 6},  {"двенадцать", 12},
};

// When one of these is followed by another word across a space, "-" or "_", the reader glues the
// two before looking them up. "half-yearly" becomes "halfyearly" and gives 6; left apart, "yearly"
// would match alone and give 12. A prefix added here needs its compounds listed in kWords in glued
// form, as "nuanam" is for "nửa năm"; for an unlisted pair the reader falls back to words found
// inside the glued text.
constexpr std::string_view kJoiningWords[] = {"semi", "half", "bi", "halb", "robo", "nusu", "nua", "ربع", "نصف", "سہ"};

}  // namespace

// The order is part of the contract: the reader binary-searches this span by text.
std::span<const Word> periodWords() { return kSortedWords; }
// Scanned from the front, so order matters only between equal texts.
std::span<const CountWord> countWords() { return kCountWords; }
std::span<const std::string_view> joiningWords() { return kJoiningWords; }

}  // namespace tallyrise::interval
