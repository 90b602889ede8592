#pragma once
// A free-command file (".ofm"): a range of steps of a project's free-mode
// data renumbered from line and step 0: its commands, stitch cells and
// information words, step and module associations, the module documents they
// name, a copy of the yarn-guide set-up, a memo and a preview.
#include "orvdocglobal.h"

#include <QImage>
#include <QVector>

#include "qcommand.h"
#include "qdocheader.h"
#include "qdocinfo.h"
#include "qmachineinfo.h"
#include "qorvdocblock.h"
#include "qprojectarchive.h"
#include "qprojectguisetup.h"
#include "qstepassociations.h"

class QOrvDocReader;
class QOrvDocWriter;

class ORVDOC_EXPORT QFreeModeDoc : public QStepAssociations
{
public:
    QFreeModeDoc() = default;
    bool operator==(const QFreeModeDoc &o) const;
    bool operator!=(const QFreeModeDoc &o) const { return !(*this == o); }

    int getHeight() const { return m_height; }   // lines held
    void setHeight(int lines) { m_height = lines < 0 ? 0 : lines; }
    int getWidth() const { return m_machineInfo.m_nNeedles; }

    QMachineInfo *refMachineInfo() { return &m_machineInfo; }
    const QMachineInfo *refMachineInfo() const { return &m_machineInfo; }
    QDocInfo *refDocInfo() { return &m_docInfo; }
    QDocHeader *refDocHeader() { return &m_header; }
    const QDocHeader *refDocHeader() const { return &m_header; }
    QCommand *refCommands() { return &m_commands; }
    QProjectGuiSetup *refProjectGuiSetup() { return &m_guiSetup; }
    QProjectArchive *refProjectArchive() { return &m_archive; }

    QString getMemo() const { return m_docInfo.getMemo(); }
    void setMemo(const QString &memo) { m_docInfo.setMemo(memo); }
    void compileHeader();
    void setPreview(const QImage &image) { m_header.setPreview(image); }

    QVector<uchar> stitchCells;        // needles x lines, top line first
    QVector<unsigned int> stitchInfo;  // information words, same grid

    void write(QOrvDocWriter &w) const;
    bool read(QOrvDocReader &r);
    // Blocks of a newer version, written back as they were read.
    const QOrvDocBlockList &unknownBlocks() const { return m_unknownBlocks; }

private:
    int m_height = 0;
    QMachineInfo m_machineInfo;
    QDocInfo m_docInfo;
    QDocHeader m_header;
    QCommand m_commands;
    QProjectGuiSetup m_guiSetup;
    QProjectArchive m_archive;
    QOrvDocBlockList m_unknownBlocks;
};
