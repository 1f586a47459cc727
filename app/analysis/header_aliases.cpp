#include "analysis/header_aliases.hpp"

#include <array>
#include <iterator>

#include "analysis/header_folding.hpp"

namespace tallyrise {
namespace {

// English synonyms first, then the languages in the order of the list above.
// Short words that occur inside unrelated headers are left out ("data" is
// Portuguese for date but also inside "metadata"; it is kept because the
// date column is checked against its cells).
constexpr std::string_view kCustomer[] = {
    "client", "buyer", "subscriber", "payer", "purchaser", "shopper",
    "العميل", "عميل",                // ar
    "গ্রাহক",                          // bn
    "kunde", "käufer",               // de
    "cliente", "comprador",          // es
    "acheteur",                      // fr
    "ग्राहक",                          // hi
    "pelanggan", "pembeli",          // id
    "顧客", "お客様", "購入者",       // ja
    "고객", "구매자",                 // ko
    "клиент", "покупатель",          // ru
    "mteja",                         // sw
    "müşteri", "alıcı",              // tr
    "کسٹمر", "گاہک",                 // ur
    "khách hàng", "người mua",       // vi
    "客户", "顾客", "客戶",           // zh
};

constexpr std::string_view kDate[] = {
    "paid on", "billed", "charged", "purchased", "ordered", "timestamp",
    "تاريخ",                         // ar
    "তারিখ",                          // bn
    "datum",                         // de
    "fecha",                         // es
    "तारीख", "दिनांक",                  // hi
    "tanggal",                       // id
    "日付", "年月日", "支払日", "決済日", "請求日", "購入日",  // ja
    "날짜", "일자", "결제일",          // ko
    "data",                          // pt
    "дата",                          // ru
    "tarehe",                        // sw
    "tarih",                         // tr
    "تاریخ",                         // ur
    "ngày",                          // vi
    "日期",                          // zh
};

constexpr std::string_view kAmount[] = {
    "gross", "price", "charged", "revenue",
    "المبلغ", "مبلغ",                 // ar
    "পরিমাণ", "টাকা",                  // bn
    "betrag", "brutto", "summe", "gesamt",  // de
    "importe", "bruto", "monto",     // es
    "montant", "brut",               // fr
    "राशि",                            // hi
    "jumlah", "nominal",             // id
    "金額", "合計",                    // ja
    "금액", "합계",                    // ko
    "valor",                         // pt
    "сумма", "итого",                // ru
    "kiasi",                         // sw
    "tutar", "toplam",               // tr
    "رقم",                           // ur
    "số tiền", "thành tiền",         // vi
    "金额", "总额", "總額",            // zh
};

constexpr std::string_view kInterval[] = {
    "frequency", "recurrence", "billing cycle", "cycle", "plan",
    "الفترة", "فترة",                 // ar
    "ব্যবধান", "মেয়াদ",                  // bn
    "intervall", "zeitraum", "turnus", "laufzeit",  // de
    "intervalo", "periodo", "periodicidad", "frecuencia",  // es
    "périodicité", "fréquence", "période",  // fr
    "अंतराल", "अवधि",                   // hi
    "periode",                       // id
    "間隔", "期間", "周期",            // ja, zh
    "주기", "기간",                    // ko
    "periodicidade",                 // pt
    "период", "интервал",            // ru
    "kipindi",                       // sw
    "aralık", "aralığı", "dönem", "periyot",  // tr
    "وقفہ", "مدت",                   // ur
    "chu kỳ", "kỳ hạn",              // vi
    "计费周期", "週期",                // zh
};

constexpr std::string_view kStatus[] = {
    "الحالة", "حالة",                 // ar
    "স্ট্যাটাস", "অবস্থা",                // bn
    "zustand",                       // de
    "estado",                        // es
    "statut", "état",                // fr
    "स्थिति",                          // hi
    "ステータス", "状態",              // ja
    "상태",                           // ko
    "situação",                      // pt
    "статус", "состояние",           // ru
    "hali",                          // sw
    "durum",                         // tr
    "حیثیت", "اسٹیٹس",               // ur
    "trạng thái",                    // vi
    "状态", "狀態",                    // zh
};

constexpr std::string_view kEmail[] = {
    "email", "e-mail", "mail",
    "البريد",                         // ar
    "ইমেইল",                          // bn
    "correo",                        // es
    "courriel",                      // fr
    "ईमेल",                           // hi
    "surel",                         // id
    "メール",                         // ja
    "이메일",                          // ko
    "почта",                         // ru
    "barua pepe",                    // sw
    "e-posta",                       // tr
    "ای میل",                        // ur
    "邮箱", "电子邮件", "郵箱",        // zh
};

constexpr std::string_view kName[] = {
    "name", "nombre", "nom", "nome", "nama", "jina", "isim", "ad soyad", "tên",
    "الاسم", "নাম", "नाम", "名前", "氏名", "이름", "имя", "نام", "姓名", "名称",
};

}  // namespace

std::span<const std::string_view> headerAliases(ColumnRole role) {
    switch (role) {
    case ColumnRole::customer: return kCustomer;
    case ColumnRole::date: return kDate;
    case ColumnRole::amount: return kAmount;
    case ColumnRole::interval: return kInterval;
    case ColumnRole::status: return kStatus;
    case ColumnRole::email: return kEmail;
    case ColumnRole::name: return kName;
    default: return {};
    }
}

const std::vector<std::string>& foldedHeaderAliases(ColumnRole role) {
    // Folded once per process: recognising a table's columns asks for them
    // for every role, and folding is the costly part of matching.
    static const auto folded = [] {
        std::array<std::vector<std::string>, std::size(kAllColumnRoles)> all;
        for (const ColumnRole each : kAllColumnRoles)
            for (const std::string_view alias : headerAliases(each))
                all[static_cast<std::size_t>(each)].push_back(foldHeaderText(alias));
        return all;
    }();
    return folded[static_cast<std::size_t>(role)];
}

}  // namespace tallyrise
