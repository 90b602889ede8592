#pragma once
// Colour data of the VellKnit plane: the simulation gradient of each colour.

#include "qdlgvellgradients.h"

class ORVEXT_EXPORT QDlgVellKnitData : public QDlgVellGradients
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgVellKnitData &)>;

    QDlgVellKnitData(QOrvandoDoc *doc, QProjectImage *image, int plane, QWidget *parent = nullptr);

    int exec() override;
    static void setTestHook(TestHook hook);

protected:
    bool readStored(int colour, Row &row) const override;
    QList<int> storedColours() const override;
    void writeStored(const QList<Row> &rows) override;
};
