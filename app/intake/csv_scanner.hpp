#pragma once
// The record and field splitter behind parseCsv and the table loader; a
// template so that each caller's sink is inlined into the scanning loop.
//
// Rules: outside quotes a double quote opens quoting and is not stored, the
// delimiter ends a field, a line feed ends a record, anything else (a
// carriage return too) is kept. Inside quotes two double quotes store one,
// a single one closes quoting, anything else is kept. The end of the text
// ends the record whatever the state. One carriage return at the end of a
// record's last field is removed.

#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace tallyrise::csv {

// Sink: field(std::string_view) for every field of a record, then endRecord().
// The view is valid only during the call.
template <class Sink>
void scanRecords(std::string_view text, char delimiter, Sink& sink) {
    // Bytes that stop the run of ordinary field bytes outside quotes.
    std::array<bool, 256> stops{};
    stops[static_cast<unsigned char>(delimiter)] = true;
    stops['"'] = true;
    stops['\n'] = true;

    const char* p = text.data();
    const char* const end = p + text.size();
    // A field without quotes is a slice of the text; one with quotes is
    // assembled here, since a doubled quote stores only one.
    std::string assembled;
    bool assembling = false;
    const char* fieldStart = p;

    const auto endField = [&](const char* stop, bool lastOfRecord) {
        std::string_view field(fieldStart, static_cast<std::size_t>(stop - fieldStart));
        if (assembling) {
            assembled.append(field);
            field = assembled;
        }
        if (lastOfRecord && !field.empty() && field.back() == '\r') field.remove_suffix(1);
        sink.field(field);
        assembled.clear();
        assembling = false;
    };

    for (;;) {
        while (p < end && !stops[static_cast<unsigned char>(*p)]) ++p;
        if (p == end) {
            endField(end, true);
            sink.endRecord();
            return;
        }
        if (*p == '\n') {
            endField(p, true);
            sink.endRecord();
            fieldStart = ++p;
        } else if (*p != '"') {
            endField(p, false);
            fieldStart = ++p;
        } else {
            assembled.append(fieldStart, p);
            assembling = true;
            ++p;
            // Inside quotes up to the closing quote; a doubled quote stays inside.
            for (;;) {
                const void* quote = std::memchr(p, '"', static_cast<std::size_t>(end - p));
                if (quote == nullptr) {  // never closed: the rest of the text is this field
                    assembled.append(p, end);
                    p = end;
                    break;
                }
                const char* q = static_cast<const char*>(quote);
                assembled.append(p, q);
                if (q + 1 < end && q[1] == '"') {
                    assembled.push_back('"');
                    p = q + 2;
                    continue;
                }
                p = q + 1;
                break;
            }
            fieldStart = p;
        }
    }
}

}  // namespace tallyrise::csv
