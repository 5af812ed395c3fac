#pragma once

#include "gui/graphics/YBitmap.h"
#include "gui/toolkit/menus/YWindowMenu.h"

#include <array>
#include <memory>
#include <vector>

class YCheckBox;
class YEnvelope;
class YEnvelopeGraph;
class YGraphEditor;

/// The envelope graph's context menu: the properties of some points (under the mouse, the selection or all) and the
/// envelope's view options. Every change applies at once under the graph's lock, and posts the graph's events.
/// It is made on the stack, shown by `Execute`, and closes like a menu.
///
/// The points are indices into the envelope as it was when the menu opened. Should the owner replace the points
/// meanwhile (a state loaded by the host), the menu acts only on indices that still exist.
class YEnvelopeGraphMenu : public YWindowMenu {
public:
    /// Results besides Ok.
    static constexpr int kInsertPoint = 10, kDeletePoints = 12;

    YEnvelopeGraphMenu(YGraphEditor& editor, YEnvelopeGraph& graph, YPoint mouse, std::vector<int> points,
                       bool allPoints);
    ~YEnvelopeGraphMenu() override;

    /// Shows it at the pointer, and carries out what it closed with.
    void Execute();

    /// Posts the graph's events and repaints the editor.
    void FireChangeEvent() override;

    // What its controls do, in the order of its rows.
    void OnGlobalChange();
    void OnLockChange();
    void OnStepSequencer();
    void OnDistribute();
    void OnRandomize();
    void OnCurvatureChange();
    void OnClearCurvature();
    void OnLockSidesChange();
    void OnProportionalChange();
    void OnSmoothnessCheckChange();
    void OnClearSmoothing();
    void ShowUnitsMenu(bool xAxis);
    /// Removes the listed points that are not fixed in x or y.
    void DeletePoints();

    /// The twelve curve pictures, 48 pixels square at 100%, in the given colour.
    static std::vector<std::shared_ptr<const YBitmap>> DrawCurveIcons(YColor color, double scale);

private:
    /// The listed points that the envelope still has, under the lock that the caller holds.
    std::vector<int> GetValidPoints() const;
    /// Runs the change on every listed point under the graph's lock, then tells of it.
    template <class Change>
    void ChangePoints(Change change);
    void AddRows(bool allPoints);

    YGraphEditor& editor_;
    YEnvelopeGraph& graph_;
    YEnvelope& envelope_;
    YPoint mouse_;
    std::vector<int> points_;
    int lockedCount_ = 0;
    YCheckBox* drawingMode_ = nullptr;
    YCheckBox* snapX_ = nullptr;
    YCheckBox* snapY_ = nullptr;
    YCheckBox* locked_ = nullptr;
    YCheckBox* lockSides_ = nullptr;
    YCheckBox* proportional_ = nullptr;
    YCheckBox* fasterSmoothing_ = nullptr;
    /// The curve type that the pictures show as chosen.
    int curveType_ = 0;
    std::vector<std::shared_ptr<const YBitmap>> icons_;
};
