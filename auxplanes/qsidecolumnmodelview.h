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
    // The model's lines per cluster, which the count divides by without
    // storing them in the frame.
    int lpc() const { return m_pModel ? m_pModel->linesPerCluster : 0; }
    int countingLpc() const override { return lpc(); }

    // The column shows model from now on; size: needles x lines.
    void showModel(Model *model, const QSize &size)
    {
        m_pModel = model;
        m_frame.setDrawingSize(size);
        m_frame.countClusters(countingLpc());
        changed();
    }
    // The same at a load of the column's resources, which stores the
    // model's lines per cluster; the resources follow, then loaded().
    void takeModel(Model *model, const QSize &size)
    {
        m_pModel = model;
        m_frame.setDrawingSize(size);
        if (model)
            m_frame.takeLinesPerCluster(model->linesPerCluster);
        m_frame.countClusters(m_frame.linesPerCluster());
    }
    void loaded()
    {
        ++m_nResources;
        changed();
    }

    Model *m_pModel = nullptr;
    QSideColumnHistory<Model> m_history;
    mutable QSideColumnRevision<Model> m_revision;
    // Bumped at each load of the column's pictures and colours.
    int m_nResources = 0;
};
