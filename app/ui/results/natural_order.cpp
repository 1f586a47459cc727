#include "ui/results/natural_order.hpp"

namespace tallyrise {
namespace {

// The run of digits starting at `at`, without its leading zeros; advances `at`.
QStringView digitRun(const QString& text, qsizetype& at) {
    while (at < text.size() && text[at] == u'0' && at + 1 < text.size() && text[at + 1].isDigit()) ++at;
    const qsizetype start = at;
    while (at < text.size() && text[at].isDigit()) ++at;
    return QStringView(text).mid(start, at - start);
}

}  // namespace

int naturalCompare(const QString& a, const QString& b) {
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            const QStringView left = digitRun(a, i), right = digitRun(b, j);
            // Without leading zeros the longer run is the larger number.
            if (left.size() != right.size()) return left.size() < right.size() ? -1 : 1;
            if (const int order = left.compare(right); order != 0) return order;
            continue;
        }
        const QChar left = a[i].toCaseFolded(), right = b[j].toCaseFolded();
        if (left != right) return left < right ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size() || j < b.size()) return i < a.size() ? 1 : -1;
    return QString::compare(a, b);
}

}  // namespace tallyrise
