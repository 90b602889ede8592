#pragma once
// A side column on a model of the project document (the scheme, the
// skeleton or the SCS zones): the view only points to the model, keeps
// copies of it for undoing resizes, and counts its revisions for the paint
// key.

#include "qsidecolumnhistory.h"
#include "qsidecolumnrevision.h"
#include "qsidecolumnview.h"

template <class Model>
class QSideColumnModelView : public QSideColumnView
{
public:
    Model *model() const { return m_pModel; }
    const QSideColumnHistory<Model> &history() const { return m_history; }

    // The drawing's undo or redo brought it back to lines lines: the model
    // as it was (when a copy is kept) and the line count follow. 1 when a
    // copy was restored.
    int undo(int lines) { return followUndo(m_history.undo(m_pModel), lines); }
    int redo(int lines) { return followUndo(m_history.redo(m_pModel), lines); }
    // With true deletes every undo and redo copy; with false nothing.
    void clearUndo(bool clear)
    {
        if (clear)
            m_history.clear();
    }

protected:
    using QSideColumnView::QSideColumnView;

    bool hasModel() const override { return m_pModel != nullptr; }

    Model *m_pModel = nullptr;
    QSideColumnHistory<Model> m_history;
    mutable QSideColumnRevision<Model> m_revision;
    // Bumped at each load of the column's pictures and colours.
    int m_nResources = 0;
};
