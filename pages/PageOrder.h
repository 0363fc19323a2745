#pragma once

#include "BorderPage.h"
#include "ImagePage.h"
#include "ModePage.h"
#include "SavePage.h"
#include "SpeedPage.h"

// The order of the pages, in one place:
//
//   ImagePage -> ModePage -> SavePage                            automatic look
//                           -> SpeedPage -> BorderPage -> SavePage  custom look
//
// Next and Back end their page and run the one named here from inside their
// handler, so the runs nest. Back always runs a new object of the earlier
// page; the custom look's save page is the border page's own member, which its
// Next fills with the style.
template <typename Page> struct PageOrder;

template <> struct PageOrder<ImagePage> { using Next = ModePage; };
template <> struct PageOrder<ModePage> {
    using Back = ImagePage;
    using NextAutomatic = SavePage;
    using NextCustom = SpeedPage;
};
template <> struct PageOrder<SpeedPage> {
    using Back = ModePage;
    using Next = BorderPage;
};
template <> struct PageOrder<BorderPage> {
    using Back = SpeedPage;
    using Next = SavePage; // its member m_savePage
};
template <> struct PageOrder<SavePage> { using Back = ModePage; };
