/*
 * Builds a bash completion script as one string from the command table. The script has fixed
 * helper functions, then a function _tovl with one case branch per command, written by
 * WriteCommandCase. Each branch sets the shell variables options, with_value, operands, kind and
 * values, which the tail of _tovl then reads to decide what to offer. The command names are
 * written in twice: for the first word, and for the command kind of completion. Shell code sits
 * inside C++ string literals, so each backslash and quote is escaped once for C++ and again for
 * bash.
 */
#include "cli/BashCompletion.h"

#include <ostream>
#include <sstream>
#include <string_view>

#include "cli/Commands.h"

namespace tovl {
namespace {

// The name _tovl_complete_as knows a kind of completion by.
std::string_view KindName(Completion completion) {
  // Nothing, and any value the switch does not name, fall through to "nothing", which the script
  // answers with no suggestions.
  switch (completion) {
    case Completion::File: return "file";
    case Completion::IndexFile: return "index-file";
    case Completion::SettingsFile: return "settings-file";
    case Completion::Folder: return "folder";
    case Completion::FolderInTop: return "folder-in-top";
    case Completion::FileInTop: return "file-in-top";
    case Completion::Values: return "values";
    case Completion::Command: return "command";
    case Completion::Nothing: break;
  }
  return "nothing";
}

// The words joined by blanks.
std::string Joined(const auto& words) {
  std::string text;
  for (const auto& word : words) {
    if (!text.empty()) text += ' ';
    text += word;
  }
  return text;
}

// Only the main names are listed; aliases are left out. The names are separated by blanks, as
// compgen -W expects.
std::string CommandNames() {
  std::string names;
  for (const CommandDescription& command : Commands()) {
    if (!names.empty()) names += ' ';
    names += command.name;
  }
  return names;
}

// The case of _tovl for one command (and its other names): its options, those that take a value,
// the kinds of its plain words, and the kind of the word after each option that takes a value.
void WriteCommandCase(std::ostream& script, const CommandDescription& command) {
  // Each name is followed by a blank, so "--help" can be appended right after; e.g. options
  // "--index --top " becomes "--index --top --help".
  std::string options;
  std::string withValue;
  for (const OptionDescription& option : command.options) {
    options.append(option.name).append(" ");
    if (TakesValue(option)) withValue.append(option.name).append(" ");
  }
  script << "    ";
  // The aliases come before the name, joined by "|", giving a bash case pattern such as
  // "--help|-h|help)". Empty alias entries are skipped so that no empty alternative gets into the
  // pattern.
  for (const std::string_view alias : command.aliases) {
    if (!alias.empty()) script << alias << '|';
  }
  script << command.name << ")\n"
         << "      options='" << options << kHelpOption << "'\n"
         << "      with_value='" << withValue << "'\n"
         << "      operands=(";
  // One kind per place of a plain word. With none, the tail of _tovl offers the options instead.
  for (std::size_t i = 0; i < command.operandCompletions.size(); ++i) {
    script << (i > 0 ? " " : "") << KindName(command.operandCompletions[i]);
  }
  script << ")\n"
         << "      case $prev in\n";
  // Only options that take a value get a $prev branch; it sets kind, so that the word after such
  // an option completes as that kind. Values also writes out the list of allowed values.
  for (const OptionDescription& option : command.options) {
    if (!TakesValue(option)) continue;
    script << "        " << option.name << ") kind=" << KindName(option.completion);
    if (option.completion == Completion::Values)
      script << " values='" << Joined(option.values) << "'";
    script << " ;;\n";
  }
  script << "      esac ;;\n";
}

}  // namespace

std::string BashCompletion() {
  std::ostringstream script;
  // In _tovl_top, a later --top overrides an earlier one, and "--top = DIR" is read across the "="
  // word. A leading "~" is expanded, and backslashes and quotes are stripped, so that a typed path
  // can be passed to cd.
  script
      << "# bash completion of tovl, written by its build from the description of its commands.\n"
         "\n"
         "# The value of --top on the command line, for the paths given within the top folder.\n"
         "_tovl_top() {\n"
         "  local i top=\n"
         "  for ((i = 2; i < COMP_CWORD; i++)); do\n"
         "    [[ ${COMP_WORDS[i]} == --top ]] || continue\n"
         "    top=${COMP_WORDS[i + 1]}\n"
         "    [[ $top == = ]] && top=${COMP_WORDS[i + 2]}\n"
         "  done\n"
         "  top=${top/#\\~/$HOME}\n"
         "  top=${top//\\\\/}\n"
         "  top=${top//\\'/}\n"
         "  printf '%s' \"${top//\\\"/}\"\n"
         "}\n"
         "\n"
         "# Completes the word $2 as a $1: file, index-file, folder, folder-in-top, file-in-top,\n"
         "# values (those in $3), command or nothing.\n"
         "_tovl_complete_as() {\n"
         "  local kind=$1 cur=$2 IFS=$'\\n' top what=-f\n"
         "  case $kind in\n"
         "    *-in-top)\n"
         "      [[ $kind == folder-* ]] && what=-d\n"
         "      top=$(_tovl_top)\n"
         "      if [[ -n $top && $cur != /* ]]; then\n"
         "        COMPREPLY=($(cd -- \"$top\" 2>/dev/null && compgen $what -- \"$cur\"))\n"
         "      else\n"
         "        COMPREPLY=($(compgen $what -- \"$cur\"))\n"
         "      fi ;;\n"
         "    file) COMPREPLY=($(compgen -f -- \"$cur\")) ;;\n"
         "    folder) COMPREPLY=($(compgen -d -- \"$cur\")) ;;\n"
         "    index-file)\n"
         "      COMPREPLY=($(compgen -d -- \"$cur\") $(compgen -f -X '!*_index.tovl' -- \"$cur\")) "
         ";;\n"
         "    settings-file)\n"
         "      COMPREPLY=($(compgen -d -- \"$cur\") $(compgen -f -X '!*.usri' -- \"$cur\")) ;;\n"
         "    values) COMPREPLY=($(IFS=' '; compgen -W \"$3\" -- \"$cur\")) ;;\n"
         "    command) COMPREPLY=($(IFS=' '; compgen -W '"
      << CommandNames()
      << "' -- \"$cur\")) ;;\n"
         "    *) COMPREPLY=() ;;\n"
         "  esac\n"
         "  case $kind in\n"
         "    *file | *folder*) compopt -o filenames 2>/dev/null ;;\n"
         "  esac\n"
         "  return 0\n"
         "}\n"
         "\n"
         "_tovl() {\n"
         "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}\n"
         "  # --name=VALUE comes as three words; the word after \"=\" is the value.\n"
         "  if [[ $cur == = ]]; then\n"
         "    cur=\n"
         "  elif [[ $prev == = ]]; then\n"
         "    prev=${COMP_WORDS[COMP_CWORD - 2]}\n"
         "  fi\n"
         "  COMPREPLY=()\n"
         "  if ((COMP_CWORD == 1)); then\n"
         "    COMPREPLY=($(compgen -W '"
      << CommandNames()
      << " --help --version' -- \"$cur\"))\n"
         "    return 0\n"
         "  fi\n"
         "  local options with_value operands kind= values=\n"
         "  case ${COMP_WORDS[1]} in\n";
  // One branch per command, in the table's order.
  for (const CommandDescription& command : Commands()) WriteCommandCase(script, command);
  // A set kind means the previous word was an option taking a value. Otherwise, a word starting
  // with "-" or a command without operands gets the options. Otherwise, the plain word's place is
  // counted: the value word after an option that takes one (and an "=" word) is skipped. Past the
  // last place, the last kind is used again, so a repeated operand such as FILE.usri... keeps
  // completing the same way.
  script << "    *) return 0 ;;\n"
            "  esac\n"
            "  if [[ -n $kind ]]; then\n"
            "    _tovl_complete_as \"$kind\" \"$cur\" \"$values\"\n"
            "    return 0\n"
            "  fi\n"
            "  if [[ $cur == -* || ${#operands[@]} -eq 0 ]]; then\n"
            "    COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
            "    return 0\n"
            "  fi\n"
            "  # The plain word's place among the command's plain words.\n"
            "  local i place=0 word\n"
            "  for ((i = 2; i < COMP_CWORD; i++)); do\n"
            "    word=${COMP_WORDS[i]}\n"
            "    if [[ \" $with_value \" == *\" $word \"* ]]; then\n"
            "      ((i++))\n"
            "      [[ ${COMP_WORDS[i]} == = ]] && ((i++))\n"
            "    elif [[ $word != -* ]]; then\n"
            "      ((place++))\n"
            "    fi\n"
            "  done\n"
            "  ((place < ${#operands[@]})) || place=$((${#operands[@]} - 1))\n"
            "  _tovl_complete_as \"${operands[place]}\" \"$cur\"\n"
            "  return 0\n"
            "}\n"
            "\n"
            "complete -F _tovl tovl\n";
  return script.str();
}

}  // namespace tovl
