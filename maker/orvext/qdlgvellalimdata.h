#pragma once
// Colour data of the VellMap (plane 2) or VellShape (plane 3) plane: the
// simulation gradient of each colour.

#include "qdlgvellgradients.h"

class QDataVellAliGradient;

class ORVEXT_EXPORT QDlgVellAlimData : public QDlgVellGradients
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgVellAlimData &)>;

    QDlgVellAlimData(QOrvandoDoc *doc, QProjectImage *image, int plane, QWidget *parent = nullptr);

    int exec() override;
    static void setTestHook(TestHook hook);

protected:
    bool readStored(int colour, Row &row) const override;
    QList<int> storedColours() const override;
    void writeStored(const QList<Row> &rows) override;

private:
    QDataVellAliGradient *stored(int colour, bool add) const;
};
