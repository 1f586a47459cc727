#pragma once
// The order people read names and keys in: case aside, and runs of digits
// by their value, so "cus_9" comes before "cus_10". The same on every system
// (a platform collator may ignore numbers in the C locale).

#include <QString>

namespace tallyrise {

// Negative, zero or positive as a comes before, with or after b.
int naturalCompare(const QString& a, const QString& b);

}  // namespace tallyrise
