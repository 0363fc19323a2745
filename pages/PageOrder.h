#pragma once

#include "CBorderPage.h"
#include "CImagePage.h"
#include "CModePage.h"
#include "CSavePage.h"
#include "CSpeedPage.h"

// The order of the pages, in one place:
//
//   CImagePage -> CModePage -> CSavePage                            automatic look
//                           -> CSpeedPage -> CBorderPage -> CSavePage  custom look
//
// Next and Back end their page and run the one named here from inside their
// handler, so the runs nest. Back always runs a new object of the earlier
// page; the custom look's save page is the border page's own member, which its
// Next fills with the style.
template <typename Page> struct PageOrder;

template <> struct PageOrder<CImagePage> { using Next = CModePage; };
template <> struct PageOrder<CModePage> {
    using Back = CImagePage;
    using NextAutomatic = CSavePage;
    using NextCustom = CSpeedPage;
};
template <> struct PageOrder<CSpeedPage> {
    using Back = CModePage;
    using Next = CBorderPage;
};
template <> struct PageOrder<CBorderPage> {
    using Back = CSpeedPage;
    using Next = CSavePage; // its member m_savePage
};
template <> struct PageOrder<CSavePage> { using Back = CModePage; };
