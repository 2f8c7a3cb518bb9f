target_sources(hotfix_screens PRIVATE helper.cpp main_menu.cpp)
