#pragma once
// The drawing-tool parameters of a main window (or of a dialog that draws
// on its own document): one engine parameter block shared by every view,
// with setters for what the callers change. Nothing here talks to the
// engine except setTextVertically and setBlinkFlag; callers hand toolParam()
// to ToolsInitParameters after a change.
#include "orvimgglobal.h"

#include <QObject>
#include <QString>

#include "toolsdefs.h"

class ORVIMG_EXPORT QGrhToolsAppSettings : public QObject
{
    Q_OBJECT

public:
    explicit QGrhToolsAppSettings(QObject *parent = nullptr);

    _TOOL_PARAMETERS *toolParam() { return &m_params; }
    const _TOOL_PARAMETERS *toolParam() const { return &m_params; }
    // Writes a whole block back (after a mouse release).
    void setToolParameters(const _TOOL_PARAMETERS &params) { m_params = params; }

    ToolsId idTool() const { return ToolsId(m_params.idTool); }
    void setTP_idTool(int id) { m_params.idTool = id; }
    int TP_areaOperation() const { return m_params.areaOperation; }
    void setTP_areaOperation(int op) { m_params.areaOperation = op; }
    void setTP_fillMode(int mode) { m_params.fillMode = mode; }
    int TP_fillMode() const { return m_params.fillMode; }
    void setTP_mousePos(int x, int y) { m_params.mouseX = x; m_params.mouseY = y; }
    void setTP_flags(quint32 flags) { m_params.flags = flags; }
    void setTP_keyPressed(int key) { m_params.keyPressed = key; }
    void setTP_resizeOperation(int op) { m_params.resizeOperation = op; }
    void setTP_resizeDocStretch(bool on) { m_params.resizeDocStretch = on ? 1 : 0; }
    bool resizeDocStretch() const { return m_params.resizeDocStretch != 0; }
    void setTP_resetSectors() { m_params.resetSectors = 1; }

    // Colour indexes per drawable plane (0..3); other planes are ignored.
    void setTP_frgndColorIndex(int index, int plane);
    void setTP_bkgndColorIndex(int index, int plane);
    void setTP_bkgndDefaultColorIndex(int index, int plane);
    void setTP_floodColorIndex(int index, int plane);
    // The foreground indexes of planes 0..3 (as ToolsResizeDocument takes them).
    const int *frgndColorIndex() const { return m_params.frgndColorIndex; }
    int frgndColorIndex(int plane) const;

    // Pen
    void setTP_thickness(int thickness) { m_params.thickness = qBound(1, thickness, 99); }
    int TP_thickness() const { return m_params.thickness; }
    void setTP_penEnd(int end) { m_params.penEnd = end ? 1 : 0; }
    bool IsEnableDrawPolyLine() const { return m_params.enableDrawPolyLine != 0; }
    void setTP_enableDrawPolyLine(bool on) { m_params.enableDrawPolyLine = on ? 1 : 0; }

    // Text
    void setTP_textFontSize(int size) { m_params.textFontSize = size; }
    void setTP_textBold(bool on) { m_params.textBold = on ? 1 : 0; }
    void setTP_textItalic(bool on) { m_params.textItalic = on ? 1 : 0; }
    void setTP_textUnderline(bool on) { m_params.textUnderline = on ? 1 : 0; }
    // At most 63 UTF-16 units are kept.
    void setTP_textFaceName(const QString &face);
    QString textFaceName() const;
    void setTextVertically(int engineDoc, bool vertical);

    // Flood colours shown (1) or not (0).
    void setTP_floodMode(int mode) { m_params.floodMode = quint8(mode ? 1 : 0); }
    void setTP_rotationAngle(int hundredths) { m_params.rotationAngle = hundredths; }

    // Blink phase of an engine document.
    void setBlinkFlag(int engineDoc, bool phase);

private:
    _TOOL_PARAMETERS m_params;
};
