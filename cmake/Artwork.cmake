add_custom_target(artwork ALL)
