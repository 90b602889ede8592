#pragma once
// A zoomable picture on which a selection is traced with the drawing-tool
// engine: rectangle, free-hand, ellipse or circle, as the tool parameters
// given with setAppSettings say, on the engine document given with
// setIndexToolDoc. Without a document it only shows the picture (project
// thumbnails and previews), as a label does: in its frame, placed by its
// alignment.
//
// Bitmaps: setHBitmap takes over the bitmap it is given (freed with the next
// one or with the widget); bmpSelArea answers a bitmap the widget keeps
// (valid until the next call or the widget's end).
#include "orvimgglobal.h"

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QSize>

#include "winbitmap.h"

#include "qgrhtoolsappsettings.h"

class ORVIMG_EXPORT QPreview : public QLabel
{
    Q_OBJECT

public:
    explicit QPreview(QWidget *parent = nullptr);
    ~QPreview() override;

    // Zoom of the picture, read and written directly (0.5 .. 16).
    float m_fZoom = 1.0f;

    void setPixmap(const QPixmap &pixmap);
    const QPixmap &previewPixmap() const { return m_pixmap; }
    void cleanImage();
    void setHBitmap(HBITMAP bmp);
    // 1: take up the current picture and zoom (the widget's size follows).
    void setPreviewType(int type);
    void setDrawClippingRegion(bool on) { m_drawClipping = on; update(); }
    // 0 none or by colour, 1 rectangle, 2 free-hand, 3 ellipse, 4 circle.
    void setCtrlPointType(int type) { m_ctrlPointType = type; update(); }
    int ctrlPointType() const { return m_ctrlPointType; }
    void setIndexToolDoc(int doc) { m_toolDoc = doc; }
    void setAppSettings(QGrhToolsAppSettings *settings) { m_settings = settings; }

    // Cancels the trace in progress and the selection.
    void keyEscapePressed();
    // The selected area as a bitmap (kept by the widget), null when none.
    HBITMAP bmpSelArea();

signals:
    void signal_updateZoom();
    void signal_updateTraceDimensions(QSize size);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    bool tracing() const;
    void toEngine(const QPointF &pos, quint32 buttons);
    void reportTrace();

    QPixmap m_pixmap;
    HBITMAP m_source = nullptr;
    HBITMAP m_selection = nullptr;
    QPointer<QGrhToolsAppSettings> m_settings;
    int m_toolDoc = -1;
    int m_ctrlPointType = 0;
    int m_previewType = 0;
    bool m_drawClipping = false;
};
