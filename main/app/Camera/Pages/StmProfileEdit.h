#pragma once
#include "gui/Panel/UlvoFieldSet.h"

class QGridLayout;
class QLabel;
class UlvoComboBox;
class UlvoLineEdit;

// The collapsible field set of one camera stream on the video tab: resolution, frame rate,
// bitrate control, image quality, constant bitrate (a choice or a typed value) and the smart
// stream's maximum and average bitrates. The edit commands fill and show its rows; the set
// reports which selection changed and keeps the average bitrate within the maximum.
class StmProfileEdit : public UlvoFieldSet
{
    Q_OBJECT
public:
    // Rows in grid order, also the order of the video tab's indexes 23 to 30.
    enum ROW {
        ROW_RESO = 0,
        ROW_FPS,
        ROW_BITRATE_CTRL,
        ROW_QUALITY,
        ROW_CBR_LIST,
        ROW_CBR_RANGE,
        ROW_MAX_BITRATE,
        ROW_AVG_BITRATE,
        ROW_COUNT
    };

    explicit StmProfileEdit(QWidget* parent);

    void SetStmNo(int number) { stmNo = number; }
    int GetStmNo() const { return stmNo; }
    QWidget* GetGridWidget() const { return gridWidget; }
    // The field and the label of a row; null outside the rows.
    QWidget* GetField(int row) const;
    QLabel* GetLabel(int row) const;
    UlvoComboBox* GetCombo(int row) const;
    UlvoLineEdit* GetLine(int row) const;

    void ValidateBitrateFields();
    bool AreBitrateFieldsLegal() const;

signals:
    void SigProfileChanged(int Action, int StmNo);

public slots:
    void OnResoChanged();
    void OnFpsChanged();
    void OnBitRateCtrlChanged();
    void OnVbrQualityChanged();
    void OnCbrListChanged();
    void OnCbrRangeChanged();
    void SlotMaxBitrateChanged();

private:
    int stmNo = 0;
    QWidget* gridWidget;
    QGridLayout* grid;
    QLabel* labels[ROW_COUNT] = {};
    QWidget* fields[ROW_COUNT] = {};
};

// The field grid of the video tab's field sets.
void SetupFieldGrid(QWidget* widget, QGridLayout* grid);
