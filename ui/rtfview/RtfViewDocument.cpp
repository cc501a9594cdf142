#include "ui/rtfview/RtfViewDocument.h"

// Turns what the RTF reader found into a QTextDocument.

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <set>

#include "ui/rtfview/RtfView.h"
#include "ui/rtfview/RtfViewReader.h"

namespace velmora {

namespace rtf {

namespace {

const char* const kFooterTextProperty = "velmoraRtfFooter";
const char* const kFooterFontProperty = "velmoraRtfFooterFont";
const char* const kFooterAlignProperty = "velmoraRtfFooterAlign";

// Decoded pictures and frames together may not exceed this many pixels; beyond it,
// frames are drawn small and scaled, and pictures show as frames.
constexpr qint64 kPixelBudget = 32LL * 1024 * 1024;
constexpr int kMaxPictureSide = 8192;

// A file cut off inside a picture is not handed to the decoder.
bool LooksComplete(const Picture& pic) {
    const std::string& d = pic.data;
    if (pic.kind == Picture::Kind::Png)
        return d.size() > 20 && d.compare(0, 4, "\x89PNG") == 0 && d.compare(d.size() - 8, 4, "IEND") == 0;
    if (pic.kind == Picture::Kind::Jpeg)
        return d.size() > 4 && d.compare(0, 2, "\xFF\xD8") == 0 && d.compare(d.size() - 2, 2, "\xFF\xD9") == 0;
    return false;
}

// What a picture we cannot show looks like: an empty frame of its size.
QImage FrameImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QColor(160, 160, 160));
    painter.drawRect(QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1));
    return image;
}

QStringList FamiliesFor(const Font* font) {
    QString name;
    if (font) name = font->altName.isEmpty() ? font->name : font->altName;
    // Windows' charset aliases ("Arial CYR") name the same family.
    static const char* const kSuffixes[] = {" CYR", " Cyr", " Greek", " CE", " Baltic", " Tur", " Hebrew", " Arabic"};
    for (const char* suffix : kSuffixes) {
        if (name.endsWith(QLatin1String(suffix))) {
            name.chop(static_cast<int>(qstrlen(suffix)));
            break;
        }
    }
    QStringList families;
    if (!name.isEmpty()) families << name;
    // Metric-compatible families, so that lines and tables keep their lengths.
    const QString lower = name.toLower();
    if (lower == QLatin1String("arial") || lower == QLatin1String("helvetica"))
        families << QStringLiteral("Liberation Sans") << QStringLiteral("Arimo");
    else if (lower == QLatin1String("times new roman") || lower == QLatin1String("times"))
        families << QStringLiteral("Liberation Serif") << QStringLiteral("Tinos");
    else if (lower == QLatin1String("courier new") || lower == QLatin1String("courier"))
        families << QStringLiteral("Liberation Mono") << QStringLiteral("Cousine");
    else if (lower == QLatin1String("calibri"))
        families << QStringLiteral("Carlito");
    else if (lower == QLatin1String("cambria"))
        families << QStringLiteral("Caladea");
    if (families.isEmpty()) {
        const Font::Family family = font ? font->family : Font::Family::Nil;
        families << (family == Font::Family::Roman   ? QStringLiteral("Liberation Serif")
                     : family == Font::Family::Modern ? QStringLiteral("Liberation Mono")
                                                      : QStringLiteral("Liberation Sans"));
    }
    return families;
}

QFont::StyleHint HintFor(const Font* font) {
    switch (font ? font->family : Font::Family::Nil) {
    case Font::Family::Roman: return QFont::Serif;
    case Font::Family::Modern: return QFont::TypeWriter;
    case Font::Family::Script: return QFont::Cursive;
    case Font::Family::Decor: return QFont::Decorative;
    default: return QFont::SansSerif;
    }
}

Qt::Alignment AlignmentOf(Align a) {
    switch (a) {
    case Align::Center: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    case Align::Justify: return Qt::AlignJustify;
    default: return Qt::AlignLeft;
    }
}

QTextFrameFormat::BorderStyle BorderStyleOf(BorderStyle s) {
    switch (s) {
    case BorderStyle::Double: return QTextFrameFormat::BorderStyle_Double;
    case BorderStyle::Dotted: return QTextFrameFormat::BorderStyle_Dotted;
    case BorderStyle::Dashed: return QTextFrameFormat::BorderStyle_Dashed;
    case BorderStyle::None: return QTextFrameFormat::BorderStyle_None;
    default: return QTextFrameFormat::BorderStyle_Solid;
    }
}

// Comparing two formats makes Qt work out their hashes and keep them with the formats.
// Every insertion copies its format and looks it up by that hash: made once per format
// this way, not once per insertion.
void KeepHash(const QTextFormat& format) {
    QTextFormat other(format.type());  // formats of other types are not compared
    other.setProperty(QTextFormat::UserProperty, true);
    (void)(format == other);
}

class Builder {
public:
    Builder(const Document& d, double zoom) : d_(d), doc_(std::make_unique<QTextDocument>()), zoom_(zoom) {}

    std::unique_ptr<QTextDocument> Build() {
        doc_->setUndoRedoEnabled(false);
        doc_->setDefaultFont(FontFor(CharProps{}));
        QTextOption option = doc_->defaultTextOption();
        option.setTabStopDistance(Px(d_.defaultTab));
        // Paragraphs run left to right unless RTF says otherwise, as in a word processor;
        // it also spares Qt a scan of every paragraph for its direction.
        option.setTextDirection(Qt::LeftToRight);
        doc_->setDefaultTextOption(option);
        AddPictures();

        cursor_ = QTextCursor(doc_.get());
        // One edit block: the layout runs once at the end, not after every insertion.
        QTextCursor edit(doc_.get());
        edit.beginEditBlock();
        // The document starts with an empty block that the first paragraph takes.
        // Qt hides an empty block just before or after a table, so a table gets
        // blocks of its own on both sides that no paragraph uses; an empty paragraph
        // next to a table then keeps its height, as in a word processor.
        enum class Where { Initial, AfterTable, Used } where = Where::Initial;
        for (const Block& block : d_.blocks) {
            if (const auto* p = std::get_if<Paragraph>(&block)) {
                EmitParagraph(*p, where == Where::Initial ? Start::FreshBlock : Start::NewBlock);
                where = Where::Used;
            } else {
                if (where == Where::Used) cursor_.insertBlock();
                EmitTable(std::get<Table>(block));
                where = Where::AfterTable;
            }
        }
        edit.endEditBlock();
        SetFooter();
        return std::move(doc_);
    }

private:
    // Lengths of the document at the view's zoom (1 for print and export).
    double Px(double twips) const { return TwipsToPixels(twips) * zoom_; }

    const Font* FontOf(int number) const {
        const auto it = d_.fonts.find(number < 0 ? d_.defaultFont : number);
        return it == d_.fonts.end() ? nullptr : &it->second;
    }

    QFont FontFor(const CharProps& p) const {
        const Font* font = FontOf(p.font);
        QFont f;
        f.setFamilies(FamiliesFor(font));
        f.setStyleHint(HintFor(font));
        f.setPointSizeF(p.halfPoints / 2.0 * zoom_);
        f.setBold(p.bold);
        f.setItalic(p.italic);
        f.setUnderline(p.underline);
        f.setStrikeOut(p.strike);
        f.setStyleStrategy(QFont::PreferNoShaping);  // as the text formats below
        return f;
    }

    QColor ColorOf(int index) const {
        if (index <= 0 || index >= static_cast<int>(d_.colors.size())) return {};
        return d_.colors[static_cast<size_t>(index)];
    }

    const QTextCharFormat& CharFormat(const CharProps& p) {
        for (const auto& [props, format] : charFormats_)
            if (props == p) return format;
        const Font* font = FontOf(p.font);
        QTextCharFormat f;
        f.setFontFamilies(FamiliesFor(font));
        f.setFontStyleHint(HintFor(font));
        f.setFontPointSize(p.halfPoints / 2.0 * zoom_);
        f.setFontWeight(p.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(p.italic);
        f.setFontUnderline(p.underline);
        f.setFontStrikeOut(p.strike);
        // Set as Word sets text by default, with no kerning or ligatures; it also spares
        // the text shaper, which was most of the layout's time.
        f.setFontStyleStrategy(QFont::PreferNoShaping);
        if (p.valign != VAlign::Normal) {
            // What Qt does for a sub- or superscript, done once here: Qt would make the
            // smaller font anew, and look it up again, for every piece of such text.
            // Two thirds of the whole point size, lowered by a sixth of the small font's
            // height or raised by half of it.
            const int whole = qRound(p.halfPoints / 2.0 * zoom_);
            f.setFontPointSize(whole * 2 / 3 > 0 ? whole * 2 / 3 : whole);
            f.setBaselineOffset(p.valign == VAlign::Sub ? -100.0 / 6.0 : 50.0);
        }
        if (const QColor c = ColorOf(p.color); c.isValid()) f.setForeground(c);
        if (const QColor c = ColorOf(p.background); c.isValid()) f.setBackground(c);
        KeepHash(f);
        charFormats_.emplace_back(p, f);
        return charFormats_.back().second;
    }

    // withTabs: the paragraph has a tab character. Stops matter to nothing else, and a
    // block with a stop list pays for converting it each time it is laid out.
    QTextBlockFormat BlockFormat(const ParaProps& p, bool withTabs) const {
        QTextBlockFormat f;
        f.setTextIndent(Px(p.firstIndent));
        f.setLeftMargin(Px(std::max(0, p.leftIndent)));
        f.setRightMargin(Px(std::max(0, p.rightIndent)));
        f.setTopMargin(Px(p.spaceBefore));
        f.setBottomMargin(Px(p.spaceAfter));
        f.setAlignment(AlignmentOf(p.align));
        if (p.lineMultiple && p.lineSpacing > 0)
            f.setLineHeight(p.lineSpacing * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
        else if (p.lineSpacing > 0)
            f.setLineHeight(Px(p.lineSpacing), QTextBlockFormat::MinimumHeight);
        else if (p.lineSpacing < 0)
            f.setLineHeight(Px(-p.lineSpacing), QTextBlockFormat::FixedHeight);
        // Word measures tab stops from the left margin; Qt from where the line's text
        // starts, after the indents. So the stops are handed over shifted by the
        // first line's start: custom stops first, then the default ones beyond them.
        const int start = std::max(0, p.leftIndent) + p.firstIndent;
        if (withTabs && (start != 0 || !p.tabs.empty())) {
            std::vector<TabStop> stops = p.tabs;
            std::sort(stops.begin(), stops.end(), [](const TabStop& a, const TabStop& b) { return a.position < b.position; });
            const int last = stops.empty() ? 0 : stops.back().position;
            for (int pos = (last / d_.defaultTab + 1) * d_.defaultTab; pos <= kMaxTwips && stops.size() < 128;
                 pos += d_.defaultTab)
                stops.push_back(TabStop{pos, TabKind::Left});
            QList<QTextOption::Tab> tabs;
            for (const TabStop& t : stops) {
                if (t.position <= start) continue;
                const QTextOption::TabType type = t.kind == TabKind::Right    ? QTextOption::RightTab
                                                  : t.kind == TabKind::Center  ? QTextOption::CenterTab
                                                  : t.kind == TabKind::Decimal ? QTextOption::DelimiterTab
                                                                               : QTextOption::LeftTab;
                tabs << QTextOption::Tab(Px(t.position - start), type, QLatin1Char(','));
            }
            f.setTabPositions(tabs);
        }
        return f;
    }

    // ---- pictures ----------------------------------------------------------------
    void AddPictures() {
        images_.resize(d_.pictures.size());
        for (size_t i = 0; i < d_.pictures.size(); ++i) {
            const Picture& pic = d_.pictures[i];
            if (!LooksComplete(pic)) continue;
            QByteArray bytes = QByteArray::fromRawData(pic.data.data(), static_cast<qsizetype>(pic.data.size()));
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer, pic.kind == Picture::Kind::Png ? "png" : "jpeg");
            const QSize size = reader.size();
            if (!size.isValid() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide) continue;
            const qint64 pixels = qint64(size.width()) * size.height();
            if (pixels > budget_) continue;
            QImage image = reader.read();
            if (image.isNull()) continue;
            budget_ -= pixels;
            doc_->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("rtfpict:%1").arg(i)), image);
            images_[i] = true;
        }
    }

    // The resource name of the frame image for a display size, made once per size.
    QString FrameResource(QSizeF displayPx) {
        QSize size(std::max(1, qRound(displayPx.width())), std::max(1, qRound(displayPx.height())));
        if (qint64(size.width()) * size.height() > budget_) size = QSize(16, 16);  // scaled when drawn
        const QString name = QStringLiteral("rtfframe:%1x%2").arg(size.width()).arg(size.height());
        if (!doc_->resource(QTextDocument::ImageResource, QUrl(name)).isValid()) {
            budget_ -= qint64(size.width()) * size.height();
            doc_->addResource(QTextDocument::ImageResource, QUrl(name), FrameImage(size));
        }
        return name;
    }

    // Display size in twips: the goal size, else the picture's own size, scaled.
    // Without a goal size, bitmaps give their size in pixels, metafiles in 0.01 mm.
    static QSizeF PictureTwips(const Picture& pic) {
        const bool bitmap = pic.kind != Picture::Kind::Other;
        double w = pic.goalW, h = pic.goalH;
        if (w <= 0) w = bitmap ? pic.picW * 15.0 : pic.picW * 1440.0 / 2540.0;
        if (h <= 0) h = bitmap ? pic.picH * 15.0 : pic.picH * 1440.0 / 2540.0;
        w = std::clamp(w * pic.scaleX / 100.0, 15.0, double(kMaxTwips));
        h = std::clamp(h * pic.scaleY / 100.0, 15.0, double(kMaxTwips));
        return {w, h};
    }

    void InsertPicture(const Run& run) {
        const auto index = static_cast<size_t>(run.picture);
        const QSizeF twips = PictureTwips(d_.pictures[index]);
        const QSizeF px(Px(twips.width()), Px(twips.height()));
        QTextImageFormat f;
        f.merge(CharFormat(run.props));
        f.setVerticalAlignment(QTextCharFormat::AlignNormal);
        f.setName(images_[index] ? QStringLiteral("rtfpict:%1").arg(index) : FrameResource(px));
        f.setWidth(px.width());
        f.setHeight(px.height());
        cursor_.insertImage(f);
    }

    // ---- paragraphs -----------------------------------------------------------------
    // The first block of a table cell carries the cell's format as its character
    // format, so there the mark's format goes into the cell format instead.
    enum class Start { NewBlock, FreshBlock, CellStart };

    // A report repeats a few paragraph settings thousands of times: each is made
    // once, and the shared format makes the document's format lookup cheap.
    const QTextBlockFormat& CachedBlockFormat(const ParaProps& p, bool withTabs) {
        auto& formats = blockFormats_[withTabs ? 1 : 0];
        for (const auto& [props, format] : formats)
            if (props == p) return format;
        QTextBlockFormat format = BlockFormat(p, withTabs);
        KeepHash(format);
        formats.emplace_back(p, std::move(format));
        return formats.back().second;
    }

    static bool HasTab(const Paragraph& p) {
        for (const Run& run : p.runs)
            if (run.picture < 0 && run.text.contains(QLatin1Char('\t'))) return true;
        return false;
    }

    void EmitParagraph(const Paragraph& p, Start start) {
        QTextBlockFormat bf = CachedBlockFormat(p.props, HasTab(p));
        if (p.pageBreakBefore) bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        const QTextCharFormat& mark = CharFormat(p.mark);
        if (start != Start::NewBlock) {
            cursor_.setBlockFormat(bf);
            if (start == Start::FreshBlock) cursor_.setBlockCharFormat(mark);
        } else {
            cursor_.insertBlock(bf, mark);
        }
        for (const Run& run : p.runs) {
            if (run.picture >= 0) InsertPicture(run);
            else cursor_.insertText(run.text, CharFormat(run.props));
        }
    }

    // ---- tables -----------------------------------------------------------------------
    struct Span {
        int left, right;  // twips
        const Cell* cell;  // nullptr: a defined cell without content
        const CellDef* def;
    };

    // The cells of a row with their edges; a row without definitions gets 1-inch cells.
    static std::vector<Span> Spans(const Row& row) {
        std::vector<Span> spans;
        const size_t n = std::min<size_t>(std::max(row.cells.size(), row.def.cells.size()), kMaxColumns);
        int left = row.def.left;
        for (size_t i = 0; i < n; ++i) {
            const CellDef* def = i < row.def.cells.size() ? &row.def.cells[i] : nullptr;
            int right = def ? def->right : left + 1440;
            right = std::clamp(right, left + 30, kMaxTwips + 2000);  // cells never shrink to nothing
            spans.push_back(Span{left, right, i < row.cells.size() ? &row.cells[i] : nullptr, def});
            left = right;
        }
        return spans;
    }

    void EmitTable(const Table& table) {
        // Rows go into one QTextTable as long as they start at the same place and
        // their cell edges together make few enough columns; the edges of all rows
        // become the column boundaries.
        size_t first = 0;
        while (first < table.rows.size()) {
            std::set<int> edges;
            size_t last = first;
            for (; last < table.rows.size(); ++last) {
                std::set<int> more = edges;
                for (const Span& s : Spans(table.rows[last])) {
                    more.insert(s.left);
                    more.insert(s.right);
                }
                if (last > first && (static_cast<int>(more.size()) > kMaxColumns + 1 ||
                                     table.rows[last].def.left != table.rows[first].def.left))
                    break;
                edges = std::move(more);
            }
            EmitRows(table, first, last, std::vector<int>(edges.begin(), edges.end()));
            first = last;
        }
    }

    void EmitRows(const Table& table, size_t first, size_t last, const std::vector<int>& edges) {
        const int columns = std::max(1, static_cast<int>(edges.size()) - 1);
        const int rows = static_cast<int>(last - first);
        QTextTableFormat tf;
        tf.setBorder(0);
        tf.setCellSpacing(0);
        tf.setCellPadding(0);
        tf.setBorderCollapse(true);
        tf.setMargin(0);
        tf.setLeftMargin(Px(std::max(0, edges.empty() ? 0 : edges.front())));
        const Align align = table.rows[first].def.align;
        tf.setAlignment(align == Align::Center ? Qt::AlignHCenter : align == Align::Right ? Qt::AlignRight : Qt::AlignLeft);
        QList<QTextLength> widths;
        for (int c = 0; c < columns; ++c) {
            const double w = edges.size() > 1 ? edges[static_cast<size_t>(c) + 1] - edges[static_cast<size_t>(c)] : 1440;
            widths << QTextLength(QTextLength::FixedLength, Px(w));
        }
        tf.setColumnWidthConstraints(widths);

        QTextTable* t = cursor_.insertTable(rows, columns, tf);
        // A cell of no width at the right edge starts on the last edge itself:
        // it goes into the last column, never past it.
        const auto edgeIndex = [&](int twips) {
            return static_cast<int>(std::lower_bound(edges.begin(), edges.end(), twips) - edges.begin());
        };
        const auto column = [&](int twips) { return std::min(edgeIndex(twips), columns - 1); };
        for (int r = 0; r < rows; ++r) {
            const Row& row = table.rows[first + static_cast<size_t>(r)];
            for (const Span& s : Spans(row)) {
                const int c0 = column(s.left);
                const int c1 = std::min(edgeIndex(s.right), columns);
                if (c1 - c0 > 1) t->mergeCells(r, c0, 1, c1 - c0);
            }
            for (const Span& s : Spans(row)) {
                QTextTableCell cell = t->cellAt(r, column(s.left));
                QTextCharFormat format;
                if (s.cell && !s.cell->paragraphs.empty()) format = CharFormat(s.cell->paragraphs.front().mark);
                format.merge(CellFormat(row.def, s.def));
                cell.setFormat(format);
                if (!s.cell) continue;
                cursor_ = cell.firstCursorPosition();
                Start start = Start::CellStart;
                for (const Paragraph& p : s.cell->paragraphs) {
                    EmitParagraph(p, start);
                    start = Start::NewBlock;
                }
            }
        }
        // Continue in the block that follows the table.
        cursor_ = t->lastCursorPosition();
        cursor_.movePosition(QTextCursor::NextBlock);
    }

    QTextTableCellFormat CellFormat(const RowDef& row, const CellDef* def) const {
        QTextTableCellFormat f;
        const double gap = Px(row.gap);
        f.setLeftPadding(gap);
        f.setRightPadding(gap);
        f.setTopPadding(0);
        f.setBottomPadding(0);
        if (!def) return f;
        const auto border = [&](Side side, auto setWidth, auto setStyle, auto setBrush) {
            const Border& b = def->borders[side];
            if (b.style == BorderStyle::None) {
                (f.*setWidth)(0);
                return;
            }
            int twips = b.width > 0 ? b.width : 10;
            if (b.thick) twips *= 2;
            (f.*setWidth)(Px(twips));
            (f.*setStyle)(BorderStyleOf(b.style));
            const QColor c = ColorOf(b.color);
            (f.*setBrush)(QBrush(c.isValid() ? c : QColor(Qt::black)));
        };
        border(kTop, &QTextTableCellFormat::setTopBorder, &QTextTableCellFormat::setTopBorderStyle,
               &QTextTableCellFormat::setTopBorderBrush);
        border(kLeft, &QTextTableCellFormat::setLeftBorder, &QTextTableCellFormat::setLeftBorderStyle,
               &QTextTableCellFormat::setLeftBorderBrush);
        border(kBottom, &QTextTableCellFormat::setBottomBorder, &QTextTableCellFormat::setBottomBorderStyle,
               &QTextTableCellFormat::setBottomBorderBrush);
        border(kRight, &QTextTableCellFormat::setRightBorder, &QTextTableCellFormat::setRightBorderStyle,
               &QTextTableCellFormat::setRightBorderBrush);
        if (const QColor c = ColorOf(def->shading); c.isValid()) f.setBackground(c);
        if (def->valign == CellVAlign::Center) f.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        if (def->valign == CellVAlign::Bottom) f.setVerticalAlignment(QTextCharFormat::AlignBottom);
        return f;
    }

    void SetFooter() {
        if (!d_.footer.present) return;
        doc_->setProperty(kFooterTextProperty, d_.footer.text);
        doc_->setProperty(kFooterFontProperty, FontFor(d_.footer.props));
        doc_->setProperty(kFooterAlignProperty, static_cast<int>(AlignmentOf(d_.footer.align)));
    }

    const Document& d_;
    std::unique_ptr<QTextDocument> doc_;
    QTextCursor cursor_;
    std::vector<std::pair<CharProps, QTextCharFormat>> charFormats_;
    std::vector<std::pair<ParaProps, QTextBlockFormat>> blockFormats_[2];  // without, with tabs
    std::vector<bool> images_;  // per picture: decoded (else shown as a frame)
    qint64 budget_ = kPixelBudget;
    double zoom_ = 1.0;
};

}  // namespace

double DocumentDpi() {
    // The same rule QTextDocument follows for point sizes without a paint device.
    if (qGuiApp && !QCoreApplication::testAttribute(Qt::AA_Use96Dpi)) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) return qRound(screen->logicalDotsPerInchY());
    }
    return 96.0;
}

FooterStyle FooterStyleOf(const QTextDocument& document) {
    FooterStyle style;
    const QVariant font = document.property(kFooterFontProperty);
    if (font.isValid()) style.font = font.value<QFont>();
    const QVariant align = document.property(kFooterAlignProperty);
    if (align.isValid()) style.align = Qt::Alignment(align.toInt());
    return style;
}

}  // namespace rtf

std::unique_ptr<QTextDocument> RtfToDocument(std::string_view rtf, double zoom) {
    const rtf::Document parsed = rtf::ParseRtf(rtf);
    return rtf::Builder(parsed, zoom).Build();
}

QString RtfFooterText(const QTextDocument& document, int page, int pages) {
    QString text = document.property(rtf::kFooterTextProperty).toString();
    text.replace(QChar(rtf::Footer::kPage), QString::number(page));
    text.replace(QChar(rtf::Footer::kPages), QString::number(pages));
    return text.trimmed();
}

}  // namespace velmora

