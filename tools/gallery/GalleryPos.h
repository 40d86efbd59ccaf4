#pragma once

class UlvoWindow;

// A window with the POS data definition page over a sample capture (two receipts, the current
// one coloured by its begin and end hits, its filtered form beside it) and the on-screen text of
// the display settings over a grey picture, as the live view and the display preview draw it.
UlvoWindow* BuildPosGallery();

class UlvoBaseWindow;

// The POS device edit window on a till like the demo's "Till 1", its Display tab current: the
// paired camera with its streams and the sample receipt over a drawn snapshot.
UlvoBaseWindow* BuildPosEditGallery();
// The add wizard on its information page, filled in for a TCP till.
UlvoBaseWindow* BuildPosAddGallery();
