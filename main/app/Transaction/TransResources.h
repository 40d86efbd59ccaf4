#pragma once

// Registers the app's picture bundle (app icon, row icons, lock badge); safe to call often.
void InitTransactionResources();
