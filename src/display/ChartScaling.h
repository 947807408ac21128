#pragma once

#include <QtGlobal>

class ProgramContext;
class frmSensorArray;

// The operator's control over the strip chart: axis scales with their alarm markers, trace
// switches, gridlines, the history view and clearing the graph.
class ChartScaling {
public:
    ChartScaling(ProgramContext& context, frmSensorArray& window);

    void UpDownScaleP_Change();
    void UpDownScaleQ_Change();
    void UpDownScaleT_Change();

    void CheckP_Click();
    void CheckFlow_Click();
    void CheckTemp_Click();
    void CheckPmin_Click();
    void CheckPmax_Click();

    void mnuShowGridlines_Click();
    void mnuViewHistory_Click();
    void CheckHistory_Click();

    void btnClear_Click();
    void mnuClearGraph_Click();

private:
    // Low marker, top, high marker, in that order.
    void rescale(int axis, int top, qint32 lowLimit, qint32 highLimit);

    ProgramContext& context_;
    frmSensorArray& window_;
};
