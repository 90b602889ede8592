#pragma once
// The plane bitmaps of an open project and their engine document.
//
// Planes (enProjViewPlane): 0 cylinder, 1 VellKnit, 2 VellMap,
// 3 VellShape (the drawable planes, kept in the document's pixel matrix),
// 4 VellSim (a simulation built on demand), 5 stitch and 6 yarn guide
// (derived planes, built from the document's stitch and yarn-guide cells;
// a null bitmap means "not built"). Each plane is an 8-bit HBITMAP whose
// colour table is the machine's palette of that plane.
//
// Ownership: the image owns every bitmap in arPlane. setHBitmapPlane takes
// over the bitmap given and frees the one it replaces. Callers that hand
// arPlane to the engine (ToolsResizeDocument) let the engine replace the
// entries, as the engine documents.
//
// The engine document (toolsDoc()) is allocated by loadHBitmapPlanes and
// freed with the image; its planes 0..3 follow arPlane (ToolsSyncPlaneDIB).
#include "orvimgglobal.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRgb>
#include <QSize>
#include <QVector>

#include "projviewplane.h"
#include "qorvandodoc.h"
#include "winbitmap.h"

class ORVIMG_EXPORT QProjectImage : public QObject
{
    Q_OBJECT

public:
    enum { PlaneCount = eProjViewPlaneCount, DrawPlaneCount = eProjViewPlaneVellShape + 1 };

    explicit QProjectImage(QObject *parent = nullptr);
    ~QProjectImage() override;

    // The document the image shows (not owned). Only the link changes:
    // bitmaps stay until loaded, set or restored.
    void setOrvandoRef(QOrvandoDoc *doc);
    QOrvandoDoc *orvandoRef() const { return m_doc; }

    // The machine's colour tables of the planes (grey ramps without a machine).
    bool loadMacColor();
    QVector<QRgb> palettePlane(int plane) const;
    // Palette plane of a plane, -1 when it has none (the VellSim plane).
    int getPalettePlane(int plane) const;
    quint32 hashCodeMachine() const;
    quint32 hashCodeMachineConfig() const;

    // Builds every plane bitmap from the document and a new engine document
    // from planes 0..3. False when the document has no drawing or the engine
    // refuses it (the previous bitmaps are then kept).
    bool loadHBitmapPlanes();
    // A drawing of the size with every cell of each drawable plane at the
    // machine's background colour (matrix of the document included).
    void createMatrixPixelColorDef(int needles, int rows);
    // Rebuilds one plane's bitmap from the document (planes 0..3 also go to
    // the engine). createDrawHBitmapPlane is the same for the drawable planes.
    bool createDrawHBitmapPlane(int plane);

    int toolsDoc() const { return m_toolsDoc; }

    // Plane bitmaps. setHBitmapPlane takes ownership of bmp (null drops the
    // plane) and frees the one replaced; false for a plane out of range.
    HBITMAP hBitmapPlane(int plane) const;
    bool setHBitmapPlane(int plane, HBITMAP bmp);
    bool setHBitmapPlane(HBITMAP bmp, int plane) { return setHBitmapPlane(plane, bmp); }
    HBITMAP arPlane[PlaneCount] = {};

    // Takes the drawn planes into the document's pixel matrix (the engine's
    // changes first). updateMatrixPixel does one plane.
    void importImagePlane();
    void updateMatrixPixel(int plane);

    // Document header preview from the cylinder plane.
    void createPreview();
    // Preview of stitch cells (needles x lines, top line first) in the stitch palette.
    QImage createPlaneStitchPreview(const QVector<uchar> &cells, int needles, int lines) const;

    // 256 counts per plane, counted again from the plane bitmap.
    quint32 *getHistogram(int plane);
    void resetHistogram(int plane);
    void updateHistogramValue(int plane, int index);
    // All seven histograms, 7 x 256 counts (as the engine takes them).
    quint32 *getPlaneHistogram();
    // Palette indexes that occur in the plane, ascending.
    QList<int> scanHBitmapPlaneColors(int plane);

    // Rebuilds the bitmap shown for a plane from the document; false when
    // the document has nothing for it.
    bool updateShowHBitmapPlane(int plane, int sourcePlane = -1);
    bool updateDrawHBitmapPlane(int plane);
    // The VellSim plane from a simulation value per cell (0..100 percent,
    // row-major from the top) of the source plane 1, 2 or 3.
    bool updateShowHBitmapPlaneVSim(const QVector<int> &values, int plane, int sourcePlane);
    bool updateDrawHBitmapPlaneVSim(const QVector<int> &values, int plane, int sourcePlane);
    int getVellSimColorValue(int row, int col) const;
    int vellSimSourcePlane() const { return m_vsimSource; }

    // Palette indexes of a cell of the stitch and yarn-guide planes (rows of
    // the elaborated drawing from the top); -1 outside.
    int getPlaneStitchColorId(int row, int col) const;
    int getPlaneFingerColorId(int row, int col) const;

    // Staggered view: from column halfWidth to the right, the drawable planes
    // move up by amount rows; (0, 0) moves them back. The caller has first
    // grown the drawing by amount blank rows on top (the rows moved out).
    // The amount given last is the stagger in effect (0, 4 or 8).
    void sfasaVista(int halfWidth, int amount);
    int sfasaAmount() const { return m_sfasaAmount; }

    // The plane bitmaps into / out of the document's bitmap store.
    bool saveHBitmap();
    bool restoreHBitmap();

private:
    QProjectDoc *project() const;
    HBITMAP buildPlane(int plane) const;
    void replacePlane(int plane, HBITMAP bmp);
    void syncEngine(int plane);
    void followEngine(int plane);
    void countHistogram(int plane);
    // The stitch, yarn-guide and simulation planes of an opened project are
    // built when first asked for (a window opens on a drawing plane).
    void buildPending(int plane) const;
    void buildAllPending();
    void shiftColumnsUp(int fromColumn, int rows);

    QPointer<QOrvandoDoc> m_doc;
    int m_toolsDoc = -1;
    QVector<QRgb> m_palettes[PlaneCount];
    quint32 m_hist[PlaneCount][256] = {};
    mutable bool m_pending[PlaneCount] = {};
    QVector<int> m_vsim;
    int m_vsimSource = 1;
    int m_sfasaHalf = 0;
    int m_sfasaAmount = 0;
};
