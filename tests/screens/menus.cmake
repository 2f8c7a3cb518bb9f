# The hover button, the main menu and the help slideshow, driven frame by frame with made-up pictures.
hotfix_add_test(hotfix_menus_tests hotfix_screens button_test.cpp main_menu_test.cpp helper_test.cpp)
add_dependencies(hotfix_menus_tests hotfix_asset_tree)  # the units' own start-up loads the game's art
