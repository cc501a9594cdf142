#pragma once

#include <QPixmap>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

#include "core/exhaust/ExhInput.h"
#include "core/exhaust/SegmentList.h"
#include "core/platform/Prompt.h"

class QCheckBox;
class QListWidget;
class QPainter;
class QPushButton;

namespace velmora {

class TFormShaftSegment;

// What one item of the segment list shows.
struct TSegmentItemView {
    QString Number;     // the segment number, only with a shaft
    int Picture = -1;   // ImageListLevel index, -1 for an item outside the list
    QStringList Lines;  // the name, then the "Гор.:" and "Вер.:" lines
};

// The segment list of the exhaust window's network group: the shaft check box,
// the owner-drawn list (top segment on top) and the add, remove, edit and group
// buttons. It shows the segments of an exhaust model and changes them only
// through the core segment operations.
class TSegmentList : public QWidget {
    Q_OBJECT
public:
    static constexpr int kItemHeight = 48;

    explicit TSegmentList(QWidget* parent = nullptr);

    // The model whose In.Segments, In.WithShaft and SegmentsSaved the list works on;
    // until one is given the list works on a new window's model of its own.
    void SetModel(ExhaustModel* model);
    ExhaustModel& Model() { return *model_; }
    // The segment editor (default: the application's one) and where the remove
    // question and the editor's warning go: a fixed prompt or the window's current
    // one (default: message boxes).
    void SetEditor(TFormShaftSegment* editor) { editor_ = editor; }
    void SetPrompt(Prompt* prompt);
    void SetPromptSource(std::function<Prompt*()> source) { promptSource_ = std::move(source); }
    TFormShaftSegment& Editor();

    QCheckBox* cbShaft;
    QListWidget* ListBoxYchastki;
    QPushButton* bAdd;
    QPushButton* bRemove;
    QPushButton* bEdit;
    QPushButton* bEditGroup;

    // The eight level pictures: bottom with a shaft, middle, top, single without
    // a shaft, each plain then selected.
    static const QPixmap& ImageListLevel(int index);

    // After the model changed from outside (a new window, a loaded project): the
    // check box follows WithShaft, the list shows the segments from segment 0.
    void ShowModel();

    // The selected segment (n - ItemIndex - 1).
    int SelectedSegment() const;
    TSegmentItemView ItemView(int item) const;

    // Handlers, reachable from tests.
    void bAddClick();
    void bEditClick();
    void bEditGroupClick();
    void bRemoveClick();
    void cbShaftClick();
    void ListBoxYchastkiClick();
    void ListBoxYchastkiDblClick();
    void ListBoxYchastkiDrawItem(QPainter& painter, int index, const QRect& rect, bool selected) const;
    void RefreshSegmentList(int segment);
    void UpdateSegmentButtons();

signals:
    // The segments or the shaft option were changed by the user.
    void SegmentsChanged();

private:
    Prompt& prompt();
    TSegments& segments() { return model_->In.Segments; }
    int count() const { return static_cast<int>(model_->In.Segments.size()); }

    ExhaustModel ownModel_;
    ExhaustModel* model_ = &ownModel_;
    TFormShaftSegment* editor_ = nullptr;
    bool showEditor();
    std::function<Prompt*()> promptSource_;
    std::unique_ptr<Prompt> fallbackPrompt_;
};

}  // namespace velmora
