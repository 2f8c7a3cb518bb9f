# The hover button, the main menu and the help slideshow, and their standalone runs.
target_sources(hotfix_screens PRIVATE button.cpp helper.cpp main_menu.cpp)

add_executable(hotfix-menu main_menu_standalone.cpp)
target_link_libraries(hotfix-menu PRIVATE hotfix_screens)
add_dependencies(hotfix-menu hotfix_asset_tree)

add_executable(hotfix-help helper_standalone.cpp)
target_link_libraries(hotfix-help PRIVATE hotfix_screens)
add_dependencies(hotfix-help hotfix_asset_tree)
