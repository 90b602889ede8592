#pragma once
// The duties of a project window that the tests' fakes do as nothing. Base is
// QChildWindow or an interface built on it; a fake adds the file, plane and
// modified state it keeps.

#include <QRect>
#include <QString>

class QProjectView;

template <class Base>
class StubChildWindow : public Base
{
public:
    using Base::Base;

    void markModified() override {}
    bool save() override { return true; }
    bool saveAs() override { return true; }
    bool print() override { return true; }
    bool printPreview() override { return true; }
    bool closeChild() override { return this->close(); }
    bool importDrawing() override { return true; }
    bool spareCheck1() override { return true; }
    bool editMemo() override { return true; }
    bool showReport() override { return true; }
    bool spareCheck2() override { return true; }
    void setBlinkState(bool, bool) override {}
    bool zoomIn() override { return true; }
    bool zoomOut() override { return true; }
    bool setZoomLevel(int) override { return true; }
    void refreshViews() override {}
    void restoreScroll(qint64) override {}
    void focusView() override {}
    void updateSwitchColor() override {}
    void setRulersRange(int, int, int) override {}
    int doAreaOperation(int, bool) override { return 0; }
    bool canLeaveGraphicTool() override { return true; }
    int viewGeometry(QRect &, int &, int &, int &vScroll) override { return vScroll; }
    QProjectView *projectView() const override { return nullptr; }
    bool codify(int) override { return true; }
    bool codifyCommon() override { return true; }
    void exportDisDevices() override {}
    bool showDebugInfo() override { return true; }
    bool writeProject(const QString &) override { return true; }
    bool maybeSave() override { return true; }
};
