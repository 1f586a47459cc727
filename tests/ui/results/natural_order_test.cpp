// The order of names and keys in sorted lists: digits by value, case aside,
// and a total order (only equal texts compare equal).
#include <QTest>

#include "ui/results/natural_order.hpp"

using tallyrise::naturalCompare;

// Each row gives two texts in their sorted order, and pairs compares them both ways round, so a
// result that is merely unequal fails.
class NaturalOrderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pairs_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // Character by character "cus_10" would come first, since '1' is below '9'; as numbers, 9
        // is below 10.
        QTest::newRow("digits by value") << "cus_9" << "cus_10";
        QTest::newRow("longer run, larger number") << "a2" << "a100";
        QTest::newRow("leading zeros aside") << "cus_007" << "cus_10";
        QTest::newRow("case aside") << "acme" << "Bolt";
        QTest::newRow("a prefix first") << "cus" << "cus_1";
        QTest::newRow("numbers before letters") << "2026-06" << "acme";
        QTest::newRow("months in order") << "2025-12" << "2026-01";
        // With case aside these tie, yet the result must not be 0: capitals go first.
        QTest::newRow("equal but for case: a stable tie-break") << "ACME" << "acme";
        QTest::newRow("equal but for zeros: a stable tie-break") << "x007" << "x7";
    }

    void pairs() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QVERIFY(naturalCompare(before, after) < 0);
        // Swapping the arguments must flip the sign, which sorting relies on.
        QVERIFY(naturalCompare(after, before) > 0);
        QCOMPARE(naturalCompare(before, before), 0);
    }
};

QTEST_GUILESS_MAIN(NaturalOrderTest)
#include "natural_order_test.moc"
