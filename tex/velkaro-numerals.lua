-- SPDX-FileCopyrightText: 2026 The Velkaro developers
--
-- SPDX-License-Identifier: GPL-3.0-or-later

-- Quenya number words and Tengwar numerals text, as velkaro-cli spell and
-- numerals write them, for the LaTeX package velkaro-numerals (and any Lua 5.3
-- or later). The words and code points come from velkaro-numerals-tables.lua,
-- which the build writes from the engine's own tables; here are only the
-- rules that put them together.
local tables = require("velkaro-numerals-tables")

local M = {}

-- TeX's integers: a number past these cannot have come from a counter.
M.largest = 2147483647

local digit_characters = "0123456789ab"

-- The digits of n >= 0 in `base`, highest first ("1207").
local function digits_in(n, base)
  local out = {}
  repeat
    local d = n % base
    out[#out + 1] = digit_characters:sub(d + 1, d + 1)
    n = n // base
  until n == 0
  return string.reverse(table.concat(out))
end

-- "0"-"9" and "a"-"c" (either case, as the folded decimal digits are) to 0-12.
local function value_of(character)
  return tonumber(character, 16)
end

-- In tens, eleven and twelve are words of the units and ten to twelve tens
-- words of the tens: 11 is "B", 111 "0AB" (ten tens and eleven).
local function fold_decimal(text)
  local n = #text
  if n == 2 then
    return ({["11"] = "B", ["12"] = "C"})[text] or text
  end
  if n > 2 then
    local units = ({["11"] = "0B", ["12"] = "0C"})[text:sub(n - 1)]
    if units then text = text:sub(1, n - 2) .. units end
    local tens = ({["10"] = "0A", ["11"] = "0B", ["12"] = "0C"})[text:sub(n - 2, n - 1)]
    if tens then text = text:sub(1, n - 3) .. tens .. text:sub(n) end
  end
  return text
end

-- The word of digit `value` at `exponent`; "" where it has none. Past the
-- places of their own, a prefix with the exponent after it ("atta-12^5").
local function word_at(places, exponent, value, switches)
  if value == 0 then return "" end
  local prefix = #places - 1
  local place = places[math.min(exponent, prefix) + 1]
  local column = (place.chooser and switches[place.chooser]) and place.set or place.clear
  local cell = column[value]
  local word = cell[1] or ""
  if cell[2] and switches[cell[2]] then word = cell[3] end
  if word ~= "" and exponent >= prefix then word = word .. exponent end
  return word
end

-- The Quenya words of n >= 0 in base 10 or 12; `switches` maps a switch's
-- flag ("toldo") to true where it is on.
function M.words(n, base, switches)
  local digits = digits_in(n, base)
  if base == 10 then digits = fold_decimal(digits) end
  local places = tables.places[base]
  local length = #digits
  local words = {}
  local function add(word)
    if word ~= "" then words[#words + 1] = word end
  end
  local units = word_at(places, 0, value_of(digits:sub(length, length)), switches)
  add(units)
  if switches[tables.ar_switch] and units ~= "" and length > 1 then add(tables.ar) end
  for exponent = 1, length - 1 do
    local at = length - exponent
    add(word_at(places, exponent, value_of(digits:sub(at, at)), switches))
  end
  if #words == 0 then return tables.zero end
  if switches[tables.hi_first_switch] then
    for i = 1, #words // 2 do
      words[i], words[#words + 1 - i] = words[#words + 1 - i], words[i]
    end
  end
  return table.concat(words, " ")
end

-- One rendering, `numerals` units first, each with the mark of the base; the
-- ring after the units of two or more, where (dots in base 12) it is the mark.
local function put_rendering(out, numerals, base, conventions)
  local codes = tables.numerals
  local mark = conventions.marks ~= "none" and codes.marks[base][conventions.marks] or nil
  local ringed = conventions.ring and #numerals >= 2
  local function put(i)
    out[#out + 1] = utf8.char(codes.first + numerals[i])
    local ring = ringed and i == 1
    if ring then out[#out + 1] = utf8.char(codes.ring) end
    if mark and not (ring and base == 12 and conventions.marks == "dots") then out[#out + 1] = utf8.char(mark) end
  end
  if conventions.highest_first then
    for i = #numerals, 1, -1 do put(i) end
  else
    for i = 1, #numerals do put(i) end
  end
end

-- The numerals text of n >= 0 (a "-" first for a negative number with the
-- sign on); in base 12 a twelves digit of 1 adds the rendering with the sign
-- for twelve. `conventions`: marks ("dots", "lines", "none"), ring,
-- highest_first, sign.
function M.numerals(n, negative, base, conventions)
  local out = {}
  if negative and conventions.sign and n ~= 0 then out[1] = utf8.char(tables.numerals.minus) end
  local digits = {}
  repeat
    digits[#digits + 1] = n % base
    n = n // base
  until n == 0
  put_rendering(out, digits, base, conventions)
  if base == 12 and #digits >= 2 and digits[2] == 1 then
    local twelve = {}
    if digits[1] ~= 0 then twelve[1] = digits[1] end
    twelve[#twelve + 1] = tables.numerals.twelve_glyph
    for i = 3, #digits do twelve[#twelve + 1] = digits[i] end
    out[#out + 1] = " "
    put_rendering(out, twelve, base, conventions)
  end
  return table.concat(out)
end

-- Options ------------------------------------------------------------------

-- A key as it may be written: "highest first", "Highest-First", "highestfirst".
local function key_of(text)
  return (text:lower():gsub("[%s_%-]", ""))
end

-- What each key sets, for each kind of command, by its written form.
local function boolean_setter(field)
  return function(options, value)
    if value == nil or value == "true" then
      options[field] = true
    elseif value == "false" then
      options[field] = false
    else
      return "takes true or false"
    end
  end
end
local function base_setter(options, value)
  if value ~= "10" and value ~= "12" then return "is 10 or 12" end
  options.base = tonumber(value)
end
local function marks_setter(options, value)
  for _, name in ipairs(tables.numerals.mark_names) do
    if value == name then
      options.marks = name
      return
    end
  end
  return "is " .. table.concat(tables.numerals.mark_names, ", ")
end
local setters = {words = {base = base_setter}, numerals = {base = base_setter, marks = marks_setter}}
for _, flag in ipairs(tables.switches) do setters.words[key_of(flag)] = boolean_setter(flag) end
for field, flag in pairs(tables.numerals.options) do setters.numerals[key_of(flag)] = boolean_setter(field) end

-- The options of every command; \tengwarsetup sets these.
local defaults = {base = 12, marks = tables.numerals.mark_names[1]}

local function copy(options)
  local out = {}
  for k, v in pairs(options) do out[k] = v end
  return out
end

-- `text` ("base=10, marks=lines, ring") applied to `options` for the commands
-- of `kinds`; nil and the reason when a key is none of theirs or its value
-- is not one it takes.
local function apply(options, text, kinds)
  for item in text:gmatch("[^,]+") do
    local key, value = item:match("^%s*([^=]-)%s*=%s*(.-)%s*$")
    if not key then key = item:match("^%s*(.-)%s*$") end
    if key ~= "" then
      local known = false
      for _, kind in ipairs(kinds) do
        local set = setters[kind][key_of(key)]
        if set then
          known = true
          local problem = set(options, value)
          if problem then return nil, "the option '" .. key .. "' " .. problem end
        end
      end
      if not known then return nil, "unknown option '" .. key .. "'" end
    end
  end
  return options
end

-- A whole number of TeX's range, written in decimal: its magnitude and sign,
-- or nil and the reason.
function M.whole_number(text)
  local sign, digits = text:match("^%s*([+-]?)(%d+)%s*$")
  if not digits then return nil, "'" .. text .. "' is not a whole number" end
  local trimmed = digits:gsub("^0+", "")
  if #trimmed > #tostring(M.largest) or (math.tointeger(tonumber(trimmed)) or 0) > M.largest then
    return nil, "'" .. text .. "' is past TeX's integers, -" .. M.largest .. " to " .. M.largest
  end
  return math.tointeger(tonumber(digits)), sign == "-"
end

-- TeX ----------------------------------------------------------------------

local function package_error(message, help)
  tex.sprint("\\PackageError{velkaro-numerals}{")
  tex.sprint(-2, message)
  tex.sprint("}{")
  tex.sprint(-2, help)
  tex.sprint("}")
end

local numeral_flags = tables.numerals.options
local usage = {
  numerals = "The options are base=10 or 12, marks=" .. table.concat(tables.numerals.mark_names, ", ") .. ", "
    .. table.concat({numeral_flags.ring, numeral_flags.highest_first, numeral_flags.sign}, ", ") .. ".",
  words = "The options are base=10 or 12, " .. table.concat(tables.switches, ", ") .. ".",
}
usage.any = usage.numerals .. " " .. usage.words

-- \tengwarsetup and the package's options: the defaults of every command.
function M.setup(text)
  local options, problem = apply(copy(defaults), text, {"numerals", "words"})
  if not options then return package_error(problem, usage.any) end
  defaults = options
end

-- The command of `kind` with its options and number, or its error.
local function typeset(kind, option_text, number_text, make)
  local options, problem = apply(copy(defaults), option_text, {kind})
  if not options then return package_error(problem, usage[kind]) end
  local magnitude, negative = M.whole_number(number_text)
  if not magnitude then
    return package_error(negative, "Give a whole number from -" .. M.largest .. " to " .. M.largest
      .. " in decimal digits, or a counter's value (\\arabic{page}).")
  end
  tex.sprint(-2, make(magnitude, negative, options))
end

function M.tex_numerals(option_text, number_text)
  typeset("numerals", option_text, number_text, function(magnitude, negative, options)
    return M.numerals(magnitude, negative, options.base, options)
  end)
end

function M.tex_words(option_text, number_text)
  typeset("words", option_text, number_text, function(magnitude, _, options)
    return M.words(magnitude, options.base, options)
  end)
end

-- Copied from a PDF, the numerals give back their private-use characters:
-- the font loader leaves those without a Unicode mapping.
function M.map_private_use(font_name)
  luatexbase.add_to_callback("luaotfload.patch_font", function(font)
    if not (font.psname and font.psname:find(font_name, 1, true)) then return end
    for code, character in pairs(font.characters) do
      if code >= 0xE000 and code <= 0xF8FF then character.tounicode = string.format("%04X", code) end
    end
  end, "velkaro-numerals")
end

return M
