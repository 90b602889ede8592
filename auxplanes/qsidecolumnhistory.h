#pragma once
// Undo and redo of the adaptations a side column makes to its model when the
// drawing changes size: whole copies of the model, owned here. Edits made
// through the columns' menus and dialogs are not recorded.
//
// The history is bounded like the drawing's own (which keeps at most 500
// steps): past that the oldest copy goes, so a long session does not grow
// without end. The drawing's undo can then no longer reach that far either.

#include <QList>
#include <QtAlgorithms>

template <class Model>
class QSideColumnHistory
{
public:
    static constexpr int kMaxSteps = 500;

    QSideColumnHistory() = default;
    ~QSideColumnHistory() { clear(); }
    QSideColumnHistory(const QSideColumnHistory &) = delete;
    QSideColumnHistory &operator=(const QSideColumnHistory &) = delete;

    int undoCount() const { return m_undo.size(); }
    int redoCount() const { return m_redo.size(); }

    // Before a resize that keeps undo: the model as it is now can be
    // restored, and what was undone can no longer be redone.
    void keep(const Model &model)
    {
        m_undo.append(new Model(model));
        while (m_undo.size() > kMaxSteps)
            delete m_undo.takeFirst();
        qDeleteAll(m_redo);
        m_redo.clear();
    }

    // Restores the last kept copy into model, the current state going to the
    // redo list; false (nothing changed) when there is none or no model.
    bool undo(Model *model) { return step(m_undo, m_redo, model); }
    bool redo(Model *model) { return step(m_redo, m_undo, model); }

    void clear()
    {
        qDeleteAll(m_undo);
        m_undo.clear();
        qDeleteAll(m_redo);
        m_redo.clear();
    }

private:
    static bool step(QList<Model *> &from, QList<Model *> &to, Model *model)
    {
        if (from.isEmpty() || !model)
            return false;
        to.append(new Model(*model));
        Model *copy = from.takeLast();
        *model = *copy;
        delete copy;
        return true;
    }

    QList<Model *> m_undo;
    QList<Model *> m_redo;
};
