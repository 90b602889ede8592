#pragma once
// What a project window shows and how, as its views ask and set it: the
// plane shown in the drawing view, command mode and the article build, the
// SCS strip, the free-command report, and the highlighted row, column and
// side-column ranges. The project window implements it; a test's fake host
// may keep them as plain fields.
//
// A view finds it on the window it is given (dynamic_cast); it is no
// QObject.

#include <QPair>

class QWidget;

class QProjectModes
{
public:
    virtual ~QProjectModes();

    // ---- plane and mode
    // Shows a plane in the drawing view (and the panels for it, when asked).
    virtual void setViewPlane(int plane, bool showPanels) = 0;
    virtual bool isCommandMode() const = 0;
    virtual bool isBuildArtOpen() const = 0;
    virtual bool isScsStripShown() const = 0;
    virtual void setScsStripShown(bool shown) = 0;
    virtual void showScsIfEnabled() = 0;
    // The free-command report (free-command mode on and the report shown).
    virtual bool isFreeCmdReportVisible() const = 0;
    virtual QWidget *freeCmdReportDialog() const = 0;

    // ---- highlights: -1 (or -1, -1) for none
    virtual int highlightedRow() const = 0;
    virtual int highlightedColumn() const = 0;
    virtual void toggleHighlightRow(int row) = 0;
    virtual void toggleHighlightColumn(int column) = 0;
    virtual QPair<int, int> schemeHighlight() const = 0;
    virtual QPair<int, int> skelHighlight() const = 0;
    virtual void setSchemeHighlight(int first, int last) = 0;
    virtual void setSkelHighlight(int first, int last) = 0;

protected:
    QProjectModes() = default;
    QProjectModes(const QProjectModes &) = default;
    QProjectModes &operator=(const QProjectModes &) = default;
};
