// The summary report: the whole reading gathered into one RTF fragment and
// shown in the summary viewer.
#include <string>
#include <string_view>

#include "app/frm_main.h"
#include "platform/rtf/rich_text_box.h"
#include "platform/text/qstring_bridge.h"
#include "platform/text/windows1252.h"
#include "platform/widgets/msgbox.h"
#include "platform/widgets/program_names.h"
#include "tables/day_texts.h"
#include "tables/reading_tables.h"
#include "tables/state.h"
#include "windows/frm_summary.h"

namespace velmora {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Inserted texts show as typed: a backslash or a brace in a name, a table text
// or a document would otherwise be read as markup, and a "}" would end the
// report early. Line ends stay as they are; they become line breaks at the end.
void AppendEscaped(std::string& out, std::string_view ansi) {
    for (char c : ansi) {
        if (c == '\\' || c == '{' || c == '}') out.push_back('\\');
        out.push_back(c);
    }
}

// The same for text from the window side. A character that Windows-1252 lacks
// would turn into "?" there, so it goes in as a Unicode escape, "?" being the
// fallback that readers without Unicode show.
void AppendEscaped(std::string& out, const QString& text) {
    const std::string ansi = ToAnsi(text);  // one byte for each UTF-16 unit
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = ansi[static_cast<std::size_t>(i)];
        if (c == '?' && text[i] != QLatin1Char('?')) {
            out += "\\u" + std::to_string(static_cast<std::int16_t>(text[i].unicode())) + "?";
            continue;
        }
        AppendEscaped(out, std::string_view(&c, 1));
    }
}

// The report's line ends become line breaks of the fragment, those inside the
// inserted texts included.
std::string WithLineBreaks(const std::string& s) {
    std::string out;
    out.reserve(s.size() + s.size() / 8);
    std::size_t from = 0;
    for (std::size_t at; (at = s.find(kLineEnd, from)) != std::string::npos; from = at + 2) {
        out.append(s, from, at - from);
        out += " \\line\r\n";
    }
    out.append(s, from, std::string::npos);
    return out;
}

// The report, line by line: fixed markup goes in as it is, inserted texts
// escaped.
class Report {
public:
    Report& Raw(std::string_view markup) {
        s_ += markup;
        return *this;
    }
    template <typename T>
    Report& Text(const T& text) {
        AppendEscaped(s_, text);
        return *this;
    }
    Report& End() {
        s_ += kLineEnd;
        return *this;
    }
    Report& Line(std::string_view markup) { return Raw(markup).End(); }
    Report& Empty(int count = 1) {
        for (int i = 0; i < count; ++i) End();
        return *this;
    }
    const std::string& Str() const { return s_; }

private:
    std::string s_;
};

}  // namespace

void frmMain::Command10_Click() { ShowSummaryReport(); }

void frmMain::ShowSummaryReport() {
    frmSummary& viewer = SummaryForm();
    viewer.Show();
    viewer.SetCaption(QStringLiteral(" ") + Text1->text());

    // Each document is read through the hidden box. One that cannot be read is
    // reported and its section keeps its heading over an empty text: the box
    // still holds an earlier document, which would read as this one's.
    auto document = [this](const QString& fileName) {
        RichTextBox& reader = HiddenReader();
        if (reader.LoadFile(DocumentPath(fileName))) return reader.Text();
        MsgBox(QStringLiteral("An error occurred whilst opening a file"), MsgIcon::Critical);
        return QString();
    };
    auto numberSection = [&](Report& r, const char* heading, TextBox* box, bool always) {
        if (!always && box->text().isEmpty()) return;
        const QString text = document(box->text() + QStringLiteral(".rtf"));
        r.Line(heading).Text(text).End();
        if (!always) r.Empty();
    };

    const std::size_t day = BirthDay, month = BirthMonth;
    Report r;
    r.Raw("{");
    r.Raw("{\\b\\fs24 Summary for ").Text(Text1->text()).Raw(" }").End();
    r.Empty();
    r.Raw("{\\B\\I\\fs22 Born on  ~").Text(DayTitle[day][month]).Raw(" ~}").End();
    r.Empty(2);
    r.Line("{\\b STRENGTHS:}").Text(UpperAnsi(DayStrengths[day][month])).End();
    r.Empty();
    r.Line("{\\b WEAKNESSES:}").Text(UpperAnsi(DayWeaknesses[day][month])).End();
    r.Empty();
    r.Line("{\\b PRIMARY MODALITY:}").Text(PrimaryModalityText).End();
    r.Empty();
    r.Line("{\\b PRIMARY ELEMENT:}").Text(PrimaryElementText).End();
    r.Empty(2);

    const QString sunPeriod = document(FromAnsi(SunTypeFile[SunTypeIndex]));
    r.Line("{\\b SUN SIGN:}").Empty().Text(sunPeriod).End();
    r.Empty();

    const QString ascendant = Label31->Caption();
    if (!ascendant.isEmpty()) {
        QString stem = ascendant;
        if (ascendant.compare(QStringLiteral("Sagittarius"), Qt::CaseInsensitive) == 0)
            stem = QStringLiteral("Sagitt");
        else if (ascendant.compare(QStringLiteral("Capricorn"), Qt::CaseInsensitive) == 0)
            stem = QStringLiteral("Capricrn");
        const QString text = document(stem + QStringLiteral(".rtf"));
        r.Line("{\\b ASCENDANT SIGN:}").Text(text).End();
    }
    r.Empty();

    numberSection(r, "{\\b BIRTH NUMBER - ROOT:}", Text6, true);
    r.Empty();
    numberSection(r, "{\\b BIRTH NUMBER - COMPOUND:}", Text7, false);
    r.Empty();
    numberSection(r, "{\\b LIFE PATH NUMBER - ROOT:}", Text14, true);
    r.Empty();
    numberSection(r, "{\\b LIFE PATH NUMBER - COMPOUND:}", Text13, false);
    r.Empty();
    numberSection(r, "{\\b NAME (DESTINY) NUMBER - ROOT:}", Text3, true);
    r.Empty();
    numberSection(r, "{\\b NAME (DESTINY) NUMBER - COMPOUND:}", Text5, false);
    r.Empty();

    r.Raw("{\\b MAJOR ARCANA - ").Text(CardName[CardIndex]).Raw(":}").End();
    r.Text(CardText[CardIndex]).End();
    r.Empty(2);
    r.Raw("{\\I\\fs17 Procuced by ").Raw(kAppName).Raw(" - ").Raw(kProductWebPage).Raw("}").End();
    r.Empty();
    r.Raw("}");

    const std::string rtf = WithLineBreaks(r.Str());
    viewer.SetTextRTF(QByteArray(rtf.data(), static_cast<qsizetype>(rtf.size())));
}

}  // namespace velmora
