#pragma once
// Start-up loading, before the window opens: the menu, help and game units' pictures, sounds
// and fonts, then the menu theme at 0.2.
void load_startup_assets();
