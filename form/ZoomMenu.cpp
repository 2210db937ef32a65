/*
 * Builds the three zoom items for the current size; a step that returns the same percent, as at a
 * limit, disables its item.
 */
#include "form/ZoomMenu.h"

#include "form/Words.h"
#include "layout/Zoom.h"

std::array<TZoomMenuItem, 3> ZoomMenuItems(int zoom)
{
    return {{{Words::ZoomInItem, Words::ZoomInKeys, ZoomedIn(zoom) != zoom, &TQuizForm::ZoomIn},
             {Words::ZoomOutItem, Words::ZoomOutKeys, ZoomedOut(zoom) != zoom, &TQuizForm::ZoomOut},
             {Words::ZoomResetItem, Words::ZoomResetKeys, zoom != NormalZoom, &TQuizForm::ZoomReset}}};
}
